#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "scenes/theme.h"

namespace Vantor {

/// An element of a screen under construction. Each call adds a child in the game's theme.
class Widget {
public:
    using Action = std::function<void()>;

    explicit Widget(Object& object) : _object(&object) {}

    Object& GetObject() const { return *_object; }

    /// An empty element to hold others.
    Widget Box(std::string name, const Placement& placement = Fill()) const;

    /// The screen's full height, and no wider than a portrait screen.
    Widget Column(std::string name) const;

    Image& Icon(std::string name, Sprite sprite, const Placement& placement, Color tint = Color(1)) const;

    /// A picture that holds other elements and takes the touches on it.
    Widget Frame(std::string name, Sprite sprite, const Placement& placement) const;

    /// White with a dark rim, on one line: reads on any background.
    Text& Label(std::string name, std::string text, float size, const Placement& placement) const;

    /// Dark and wrapping: for the cream of a panel.
    Text& Paragraph(std::string name, std::string text, float size, const Placement& placement) const;

    /// A button with any picture, or an unseen one with none. The action may be empty.
    Widget PlainButton(std::string name, Sprite sprite, const Placement& placement, Action action) const;

    /// A chunky button. Its children are "Caption" and, before that if there is one, "Icon".
    Widget TextButton(std::string name, std::string caption, Tone tone, const Placement& placement,
                      Action action, Sprite icon = {}) const;
    Widget IconButton(std::string name, Sprite icon, Tone tone, const Placement& placement,
                      Action action) const;

    /// Covers the parent with a shade that takes every touch and fades in whenever it is shown.
    Widget Shade(std::string name) const;

    /// Makes this element spring up to its size whenever it is shown.
    const Widget& PopsIn() const;

private:
    Object* _object;
};

/// A titled panel in the middle of a shade, hidden at first. Add its contents to it as to any widget.
class Dialog : public Widget {
public:
    Dialog(const Widget& parent, std::string name, std::string title, Vec2 size, Tone tone = Tone::Calm);

    /// The object to show and hide; it bears the dialog's name.
    Object& Root() const { return *GetObject().Parent(); }
    Text& Title() const { return *_title; }
    Image& Ribbon() const { return *_ribbon; }

    /// The cross at the corner, named "Close:" and the dialog's name. Hides the dialog, then calls `after`.
    void CloseButton(Action after = {}) const;

private:
    Image* _ribbon;
    Text* _title;
};

Sprite ButtonSprite(Tone tone);
Sprite RibbonSprite(Tone tone);

} // namespace Vantor
