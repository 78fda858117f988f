#pragma once

#include "engine/scene/object.h"

namespace Vantor {

/// Base of whatever leaves by swelling and then shrinking to nothing.
class Popping : public Component {
public:
    float popScale = 1.3f;
    float growDuration = 0.15f;
    float shrinkDuration = 0.15f;
    Vec3 originalScale{1};

protected:
    /// Ends by destroying the object.
    Routine Pop();

    /// Spawns an optional effect, unrotated.
    void SpawnEffect(const Template& effect, Vec3 position) const;

private:
    Routine Resize(Vec3 from, Vec3 to, float seconds);
};

} // namespace Vantor
