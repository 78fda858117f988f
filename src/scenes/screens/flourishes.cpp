/*
 * Makes the shared motions and pointers by joining widgets with endless tweens or small
 * components. Bob and Breathe both end in Sway, and AddHand builds on Bob. AddHint and AddPointer
 * both return an empty hidden box, and differ only in the Hint component, which decides whether
 * the box comes back with its screen.
 */
#include "scenes/screens/flourishes.h"

#include "engine/tween/tween.h"
#include "game/effects/auto_rotate.h"

namespace Vantor {
namespace {

class Hint final : public Component {
public:
    explicit Hint(std::optional<float> seconds) : _seconds(seconds) {}

private:
    void OnShow() override {
        if (_seconds) Start(Expiry());
    }
    // When the screen above goes out of view this hides the object itself as well, so showing the
    // screen again does not bring the hint back.
    void OnHide() override { GetObject().Hide(); }

    Routine Expiry() {
        co_await GameSeconds(*_seconds);
        GetObject().Hide();
    }

    std::optional<float> _seconds;
};

void Sway(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).InRealTime();
}

} // namespace

void Bob(Object& object, Vec2 offset, float seconds) {
    Sway(TweenLocalPosition(object, object.localPosition + Vec3(offset, 0), seconds));
}

void Breathe(Object& object, float scale, float seconds) {
    Sway(TweenScale(object, Vec3(scale), seconds));
}

void AddSunburst(const Widget& parent, Vec2 position, float diameter, Color color) {
    Object& rays = parent.Icon("Rays", "rays", At(position, Vec2(diameter)), color).GetObject();
    rays.Add<AutoRotate>().rotationAxix = {0, 0, -14};
    parent.Icon("Glow", "glow", At(position, Vec2(diameter * 0.75f)), color);
}

Widget AddHand(const Widget& parent, Vec2 anchor, Vec2 tip, float degrees) {
    constexpr Vec2 size{154, 186};
    // The box has no size and sits on the tip, so the turn is about the finger tip. The hand's
    // middle lies 93 below it, half of 186, and the bob draws it back 44 along the pointing
    // direction.
    const Widget pointer = parent.Box("Pointer", At(anchor, tip, {0, 0}));
    pointer.GetObject().localRotation = EulerRotation({0, 0, degrees});
    Bob(pointer.Icon("Hand", "hand", At({0, -size.y / 2}, size)).GetObject(), {0, -44}, 0.45f);
    return pointer;
}

Text& AddAdvice(const Widget& parent, std::string textName, std::string words, const Placement& card,
                const Placement& textArea) {
    const Widget holder(parent.Icon("Card", "card", card).GetObject());
    Text& line = holder.PopsIn().Paragraph(std::move(textName), std::move(words), 48, textArea);
    line.wraps = false;
    return line;
}

Widget AddHint(const Widget& parent, std::string name, std::optional<float> seconds) {
    const Widget hint = parent.Box(std::move(name));
    hint.GetObject().Hide();
    hint.GetObject().Add<Hint>(seconds);
    return hint;
}

Widget AddPointer(const Widget& parent, std::string name) {
    const Widget pointer = parent.Box(std::move(name));
    pointer.GetObject().Hide();
    return pointer;
}

} // namespace Vantor
