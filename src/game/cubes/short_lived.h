#pragma once

#include "game/cubes/popping.h"

namespace Vantor {

/// Base of a loose thing that pops after a fixed time, and marks the place where it first lands.
class ShortLived : public Popping {
public:
    float waitTime = 3;
    Template groundHitVFX;
    bool isGrounded = false;

protected:
    void OnContact(const Contact& contact) override;

private:
    void OnFirstFrame() override;
    Routine Live();
};

} // namespace Vantor
