#pragma once

#include "cross_promo/config/cross_promo_ad.h"
#include "cross_promo/ui/overlay_buttons.h"
#include "cross_promo/ui/overlay_views.h"
#include "engine/scene/single.h"
#include "engine/ui/canvas.h"

namespace Vantor::CrossPromo::UI {

/// A full-screen promotion drawn by the engine itself, for where there is no overlay plugin. Its countdowns
/// run in game time, so its caller must leave the game's clock running.
class CrossPromoUI final : public Single<CrossPromoUI> {
public:
    static constexpr const char* TemplateName = "CrossPromoOverlay";

    // A template may leave any of these out.
    Handle<Canvas> _canvas;
    Handle<Object> _background;
    Handle<CrossPromoImageView> _imageView;
    Handle<CrossPromoVideoView> _videoView;
    Handle<CrossPromoCloseButton> _closeButton;
    Handle<CrossPromoCTAButton> _ctaButton;
    Handle<CrossPromoCloseButton> _skipButton;
    Handle<Text> _countdownLabel;
    Handle<Text> _skipCountdownLabel;

    /// The single overlay, hidden at first: from the template among the app's `Resources`, else from code.
    static CrossPromoUI& Create(App& app);

    /// Any callback may be absent.
    void ShowAd(const CrossPromoAd& ad, Texture imageTexture, const std::string& videoPath,
                std::string companionImagePath, Action onCTAClicked, Action onClosed, Action onSkipped,
                Action onVideoComplete, Action onRewardEarned);

    /// Closes without running a callback.
    void Dismiss();

    bool IsShowing() const { return _isShowing; }
    float WatchDuration() const;

    void OnPause(bool isPaused) override;

private:
    static CrossPromoUI* CreateFromTemplate(App& app);
    static CrossPromoUI& CreateFromCode(App& app);
    void InitializeComponents();

    void SetUpButtons(const CrossPromoAd& ad);
    Routine CountDownToReward(float seconds);
    Routine CountDownToSkip(float seconds);
    void GrantReward();

    void HandleVideoEnd();
    void HandleVideoError();
    bool TryShowCompanion();
    void OfferCloseAndCta();
    void Close();
    void Skip();

    Action _onCTAClicked, _onClosed, _onSkipped, _onRewardEarned, _onVideoComplete;
    RoutineHandle _rewardCountdown, _skipCountdown;
    std::string _companionImagePath;
    double _showStartTime = 0;
    bool _isShowing = false;
    bool _rewardGranted = false;
};

} // namespace Vantor::CrossPromo::UI
