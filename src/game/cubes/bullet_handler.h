#pragma once

#include "game/cubes/short_lived.h"

namespace Vantor {

/// The cannon's ball. It flies straight until it touches something, and hits only the first cube.
class BulletHandler final : public ShortLived {
public:
    bool isItem = false; ///< It has struck a solid cube.
    bool isHit = false;  ///< It has entered a cube's trigger.

private:
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void StartFalling();
    void Strike(Object& item, Vec3 point);
};

} // namespace Vantor
