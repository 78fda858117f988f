#pragma once

#include "engine/physics/collider.h"
#include "game/cubes/short_lived.h"
#include "game/cubes/tags.h"

namespace Vantor {

/// Debris. If its collider is a trigger, it passes through everything until it reaches the ground.
class DestroyWithPop final : public ShortLived {
    void OnTriggerEnter(Collider& other) override {
        auto* own = GetObject().Get<Collider>();
        if (own && other.GetObject().tag == Tags::Ground) own->SetTrigger(false);
    }
};

} // namespace Vantor
