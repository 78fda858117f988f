/*
 * Connects the overlay's two kinds of button to a stored action and controls how the close button
 * appears. Both components look up their parts lazily, on creation and again when they are
 * initialized, so it does not matter which comes first. The close button's visibility has two
 * layers: the object being shown at all, and the group's alpha and interactable flag.
 */
#include "cross_promo/ui/overlay_buttons.h"

#include "cross_promo/config/cross_promo_ad.h"
#include "engine/app.h"

namespace Vantor::CrossPromo::UI {
namespace {

constexpr float FadeSeconds = 0.3f;

/// Makes `action`, a field of `owner`, the one thing that the owner does on a click.
void Bind(const Handle<Button>& button, const Component& owner, const Action& action) {
    // The listener holds a reference to the owner's field, so a replaced action takes effect at
    // once, and the field must outlive the listener. Removing first keeps one click to one action
    // after repeated setup.
    if (!button) return;
    button->onClick.Remove(owner);
    button->onClick.Listen(owner, [&action] { RunIfSet(action); });
}

} // namespace

void CrossPromoCloseButton::FindParts() {
    if (!_button) _button = GetObject().Get<Button>();
    if (!_canvasGroup) _canvasGroup = GetObject().Get<Group>();
}

void CrossPromoCloseButton::Initialize(Action onClick) {
    FindParts();
    _onClick = std::move(onClick);
    Bind(_button, *this, _onClick);
}

void CrossPromoCloseButton::ShowImmediate() {
    StopRoutines();
    SetLook(1, true);
    GetObject().Show();
}

void CrossPromoCloseButton::ShowAfterDelay(float delaySeconds) {
    Hide();
    GetObject().Show();
    Start(FadeIn(delaySeconds));
}

void CrossPromoCloseButton::Hide() {
    SetLook(0, false);
    GetObject().Hide();
}

void CrossPromoCloseButton::SetLook(float alpha, bool isInteractable) {
    FindParts();
    if (!_canvasGroup) return;
    _canvasGroup->alpha = alpha;
    _canvasGroup->interactable = isInteractable;
}

Routine CrossPromoCloseButton::FadeIn(float delaySeconds) {
    // Counted in game time, as is the fade below.
    co_await GameSeconds(delaySeconds);
    for (float elapsed = 0; elapsed < FadeSeconds;) {
        // Time is added before the look is set, so the last pass runs with the full duration
        // reached. Frames of 0.15 s give two passes, at 0.15 and 0.3.
        elapsed += GetApp().clock.GameDelta();
        SetLook(Progress(elapsed, FadeSeconds), true);
        co_await NextFrame();
    }
}

void CrossPromoCTAButton::FindParts() {
    if (!_button) _button = GetObject().Get<Button>();
    // A label set by the template wins. Otherwise the first text among the children is taken,
    // hidden ones included.
    if (_label) return;
    const auto labels = GetObject().GetInChildren<Text>(Object::Hidden::Include);
    if (!labels.empty()) _label = labels.front();
}

void CrossPromoCTAButton::Initialize(const std::optional<std::string>& ctaText, Action onClick) {
    FindParts();
    // Only a missing text falls back to the default; one that is present but empty is shown as it
    // is.
    if (_label) _label->text = ctaText.value_or(DefaultCtaText);
    _onClick = std::move(onClick);
    Bind(_button, *this, _onClick);
}

} // namespace Vantor::CrossPromo::UI
