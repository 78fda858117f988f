#pragma once

#include "cross_promo/callback.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

// The buttons of the engine-drawn overlay. A reference that the template leaves empty is looked up.
namespace Vantor::CrossPromo::UI {

/// Serves as the close button and as the skip button.
class CrossPromoCloseButton final : public Component {
public:
    Handle<Button> _button;
    Handle<Group> _canvasGroup;

    void Initialize(Action onClick);
    void ShowImmediate();

    /// Waits in game time, then fades in.
    void ShowAfterDelay(float delaySeconds);
    void Hide();

    void OnCreate() override { FindParts(); }

private:
    void FindParts();
    void SetLook(float alpha, bool isInteractable);
    Routine FadeIn(float delaySeconds);

    Action _onClick;
};

class CrossPromoCTAButton final : public Component {
public:
    Handle<Button> _button;
    Handle<Text> _label;

    void Initialize(const std::optional<std::string>& ctaText, Action onClick);
    void Show() { GetObject().Show(); }
    void Hide() { GetObject().Hide(); }

    void OnCreate() override { FindParts(); }

private:
    void FindParts();

    Action _onClick;
};

} // namespace Vantor::CrossPromo::UI
