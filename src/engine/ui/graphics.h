#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/rect.h"

namespace Vantor {

/// Fills its element with a sprite, or with plain colour when it has none.
class Image final : public Component {
public:
    /// How a sprite that is not a nine-piece frame meets a rectangle of another shape.
    enum class Fit { Inside, Stretch, Cover };

    explicit Image(Sprite shown = {}, Color tint = Color(1)) : sprite(std::move(shown)), color(tint) {}

    Sprite sprite;
    Color color;
    Fit fit = Fit::Inside;
    float fillAmount = 1; ///< The share that is drawn, from the left.
    bool blocksTouches = false;
};

/// UTF-8 text, centred vertically. It shrinks as far as it must to stay inside its element.
class Text final : public Component {
public:
    enum class Align { Left, Center, Right };

    explicit Text(std::string shown = {}, float fontSize = 48, Color tint = Color(1))
        : text(std::move(shown)), size(fontSize), color(tint) {}

    std::string text;
    float size;
    Color color;
    Align align = Align::Center;
    bool wraps = false;
    std::optional<Color> outline; ///< A rim with a slight drop, in proportion to the size.
};

/// Applies to its element and everything below it.
class Group final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true; ///< Off: touches pass through all of it.
    bool clips = false;        ///< On: nothing shows or is touched outside this element's rectangle.
};

} // namespace Vantor
