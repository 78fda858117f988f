#pragma once

#include "engine/physics/collider.h"
#include "game/cubes/tags.h"

namespace Vantor {

/// Removes every holder that its object touches.
class HolderDestroy final : public Component {
    void OnContact(const Contact& contact) override { OnTriggerEnter(contact.other); }

    void OnTriggerEnter(Collider& other) override {
        if (other.GetObject().tag == Tags::Holder) other.GetObject().Destroy();
    }
};

} // namespace Vantor
