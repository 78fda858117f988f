#pragma once

#include "engine/physics/body.h"

namespace Vantor {

/// A box that is frozen in place until a ball, or a box that has thawed, touches it.
class BoxPhysics final : public Component {
public:
    float hitForce = 5;
    float torqueForce = 2;
    Handle<Body> rb;
    bool activated = false;
    Handle<Body> ballRB; ///< The ball that woke it.

    /// Thaws the box, once.
    void ActivateBox();

private:
    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    void AddForece();
};

} // namespace Vantor
