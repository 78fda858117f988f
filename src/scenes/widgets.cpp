/*
 * Implements the building blocks of the screens: each call on a widget adds a child object to the
 * one it wraps, and returns either a new widget or the component that callers may want to change.
 * Larger pieces stack on smaller ones: a frame is an icon that blocks touches, text and icon
 * buttons start from a plain button, and a dialog is a framed panel inside a shade. Shades and
 * popping widgets share one entrance component, which replays its tween at every showing.
 */
#include "scenes/widgets.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

#include <array>

namespace Vantor {
namespace {

/// Buttons stand on a lip, so their faces are centred a little above their middle.
constexpr float FaceLift = 6;

/// Bluer than the ink, which turns the meadow behind it to mud.
constexpr Color ShadeColor = Rgb(0x1F1466, 0.76f);

/// Plays a tween each time its object is shown.
class Entrance final : public Component {
public:
    // Takes a function rather than a tween, so each showing resets the starting values and gets a
    // fresh tween.
    explicit Entrance(std::function<Tween()> play) : _play(std::move(play)) {}

private:
    // Real time is set here, so no entrance has to ask for it.
    void OnShow() override { _tween = _play().InRealTime(); }
    // Stops a half-finished entrance from writing to a hidden object or running on into the next
    // showing.
    void OnHide() override { _tween.Kill(); }

    std::function<Tween()> _play;
    Tween _tween;
};

std::string ColorName(Tone tone) {
    // Must keep the order of `Tone`: Go is 0 and gives "green", Quiet is 5 and gives "grey". A
    // tone without a name here makes `at` throw.
    constexpr std::array names = {"green", "blue", "orange", "red", "purple", "grey"};
    return names.at(static_cast<std::size_t>(tone));
}

} // namespace

Sprite ButtonSprite(Tone tone) {
    return "button_" + ColorName(tone);
}

Sprite RibbonSprite(Tone tone) {
    // Quiet borrows Calm's colour, so a quiet title asks for "ribbon_blue".
    return "ribbon_" + ColorName(tone == Tone::Quiet ? Tone::Calm : tone);
}

Widget Widget::Box(std::string name, const Placement& placement) const {
    return Widget(AddElement(*_object, std::move(name), placement));
}

Widget Widget::Column(std::string name) const {
    Placement placement = Fill();
    // Caps the width at three quarters of the reference height: a height of 2000 would give 1500.
    // A narrower window is filled.
    placement.maxWidth = Canvas::ReferenceSize.y * 3 / 4;
    return Box(std::move(name), placement);
}

Image& Widget::Icon(std::string name, Sprite sprite, const Placement& placement, Color tint) const {
    return AddElement(*_object, std::move(name), placement).Add<Image>(std::move(sprite), tint);
}

Widget Widget::Frame(std::string name, Sprite sprite, const Placement& placement) const {
    Image& image = Icon(std::move(name), std::move(sprite), placement);
    image.blocksTouches = true;
    return Widget(image.GetObject());
}

Text& Widget::Label(std::string name, std::string text, float size, const Placement& placement) const {
    Text& label =
        AddElement(*_object, std::move(name), placement).Add<Text>(std::move(text), size, Palette::White);
    // White with a dark outline reads on pictures and coloured buttons; `Paragraph` uses plain ink
    // and wraps.
    label.outline = Palette::Ink;
    return label;
}

Text& Widget::Paragraph(std::string name, std::string text, float size, const Placement& placement) const {
    Text& paragraph =
        AddElement(*_object, std::move(name), placement).Add<Text>(std::move(text), size, Palette::Ink);
    paragraph.wraps = true;
    return paragraph;
}

Widget Widget::PlainButton(std::string name, Sprite sprite, const Placement& placement, Action action) const {
    const Widget widget = Box(std::move(name), placement);
    // Without a sprite the button gets no image of its own.
    if (sprite) widget.GetObject().Add<Image>(std::move(sprite));
    Button& button = widget.GetObject().Add<Button>();
    // An empty action is not registered, so a press does not try to call it.
    if (action) button.onClick.Listen(button, std::move(action));
    return widget;
}

Widget Widget::TextButton(std::string name, std::string caption, Tone tone, const Placement& placement,
                          Action action, Sprite icon) const {
    const Widget button = PlainButton(std::move(name), ButtonSprite(tone), placement, std::move(action));
    // The measured height, not the placement's, sizes the contents, so the placement may stretch.
    const float height = button.GetObject().Get<Rect>()->Size().y;
    const float margin = height * 0.2f;
    const float iconSize = icon ? height * 0.58f : 0;
    if (icon)
        button.Icon("Icon", std::move(icon),
                    At(Anchor::Left, {margin + iconSize / 2, FaceLift}, Vec2(iconSize)));

    // Insets both sides equally, then shifts right by half the icon. At a height of 140 the margin
    // is 28 and the icon 81.2: the caption starts at 109.2, where the icon ends, and stops 28 from
    // the right. Without an icon both insets are just the margin.
    Placement face = Fill({margin + iconSize / 2, margin / 2});
    face.position = {iconSize / 2, FaceLift};
    button.Label("Caption", std::move(caption), height * 0.4f, face);
    return button;
}

Widget Widget::IconButton(std::string name, Sprite icon, Tone tone, const Placement& placement,
                          Action action) const {
    const Widget button = PlainButton(std::move(name), ButtonSprite(tone), placement, std::move(action));
    button.Icon("Icon", std::move(icon), At({0, FaceLift}, button.GetObject().Get<Rect>()->Size() * 0.6f));
    return button;
}

Widget Widget::Shade(std::string name) const {
    // It reaches far past its parent, which may be a column in a wide window.
    constexpr Vec2 overhang{-4000, 0};
    const Widget shade = Box(std::move(name));
    Image& dim = shade.Icon("Shade", {}, Fill(overhang), ShadeColor);
    dim.blocksTouches = true;
    dim.GetObject().Add<Entrance>([&dim] {
        // Clears the dimming at once, so it does not flash at full strength before the tween's
        // first step. The entrance sits on the image's own object, which keeps the reference
        // valid.
        dim.color.a = 0;
        return TweenValue(dim.GetObject(), 0, ShadeColor.a, 0.18f,
                          [&dim](float alpha) { dim.color.a = alpha; });
    });
    return shade;
}

const Widget& Widget::PopsIn() const {
    // Captures the object and not `this`, since widgets are often temporaries gone by the time of
    // the showing. OutBack swings a little past full size before it settles.
    _object->Add<Entrance>([object = _object] {
        object->localScale = Vec3(0.75f);
        return TweenScale(*object, Vec3(1), 0.28f).SetEase(Ease::OutBack);
    });
    return *this;
}

// The base widget is the inner panel, so children added to a dialog land on it and not on the
// shade. Ribbon and title follow its width: 900 gives 700 and 520. The ribbon must be initialised
// before the title, which is built on it.
Dialog::Dialog(const Widget& parent, std::string name, std::string title, Vec2 size, Tone tone)
    : Widget(parent.Shade(std::move(name)).Frame("Panel", "panel", At({0, 0}, size))),
      _ribbon(&Icon("Ribbon", RibbonSprite(tone), At(Anchor::Top, {0, -10}, {size.x - 200, 150}))),
      _title(&Widget(_ribbon->GetObject())
                  .Label("Title", std::move(title), 64, At({0, 12}, {size.x - 380, 100}))) {
    Root().Hide();
    // Pops the panel alone, while the shade around it fades in.
    PopsIn();
}

// Names the button after the root, as in "Close:SettingsPanel". The dialog is hidden before
// `after` runs, and `after` may be empty.
void Dialog::CloseButton(Action after) const {
    IconButton("Close:" + Root().name, "close", Tone::Danger, At(Anchor::TopRight, {-34, -34}, {116, 116}),
               [root = &Root(), after = std::move(after)] {
                   root->Hide();
                   if (after) after();
               });
}

} // namespace Vantor
