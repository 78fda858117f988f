#pragma once

#include "cross_promo/callback.h"
#include "engine/scene/single.h"
#include "services/android_bridge.h"

namespace Vantor::CrossPromo::UI {

/// The bridge to the overlay plugin's full-screen promotions. A show ends through exactly one of `onClosed`,
/// `onSkipped` and `onError`; the last runs inside the call when the plugin cannot be reached.
class NativeAdOverlay final : public Single<NativeAdOverlay> {
public:
    /// The single bridge, made and introduced to the plugin on first use.
    static NativeAdOverlay& Create(App& app);

    /// A skip counts as a close.
    void ShowImageAd(const std::string& imagePath, const std::optional<std::string>& ctaText,
                     float closeDelaySec, float skipDelaySec, float rewardTimerSec, bool showCta,
                     Action onCtaClicked, Action onClosed, Action onRewardEarned, ErrorAction onError);

    void ShowVideoAd(const std::string& videoPath, const std::string& companionImagePath,
                     const std::optional<std::string>& ctaText, float closeDelaySec, float skipDelaySec,
                     float rewardTimerSec, bool showCta, Action onCtaClicked, Action onClosed,
                     Action onSkipped, Action onVideoComplete, Action onRewardEarned, ErrorAction onError);

    /// Runs no callback.
    void Dismiss();

    bool IsShowing() const { return _isShowing; }
    float WatchDuration() const;

    void OnMessage(std::string_view method, std::string_view text) override;

private:
    struct Callbacks {
        Action onCtaClicked, onClosed, onSkipped, onVideoComplete, onRewardEarned;
        ErrorAction onError;
    };

    void InitializeNative();
    void BeginShow(Callbacks callbacks, const std::string& method, const AndroidArguments& arguments);

    Callbacks _callbacks;
    bool _isShowing = false;
    double _showStartTime = 0;
};

} // namespace Vantor::CrossPromo::UI
