#pragma once

#include "core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Vantor {

/// The world's background: art that stands on the horizon along +Z, endlessly far away. It repeats sideways
/// and its top row runs on upwards. The oldest active one is drawn.
class SpriteView final : public Component {
public:
    Sprite sprite;
    Vec2 size{2, 0.5f}; ///< As it would measure one unit from the camera.
    Color haze{1};      ///< What the ground and the scenery fade to with distance.

    /// Multiplies the art, and the ground and scenery with it, so that the whole background dims as one.
    Color color{1};
};

} // namespace Vantor
