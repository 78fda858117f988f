#pragma once

#include "engine/app.h"

namespace Vantor {

/// Spins its object about the object's own axes.
class AutoRotate final : public Component {
public:
    Vec3 rotationAxix{0}; ///< Degrees a second for each unit of `speed`.
    float speed = 1;

private:
    void OnFrame() override {
        Quat& rotation = GetObject().localRotation;
        rotation =
            glm::normalize(rotation * EulerRotation(rotationAxix * speed * GetApp().clock.GameDelta()));
    }
};

} // namespace Vantor
