/*
 * Starts full-screen promotions in the Android overlay plugin and turns the messages it sends back
 * into callbacks. Each show stores its callbacks and start time and then calls the plugin; later
 * messages arrive in OnMessage, which picks the callback by name. There is one set of callbacks,
 * so a new show replaces those of the previous one without running them. Create has to come first,
 * as it registers the bridge and initializes the plugin.
 */
#include "cross_promo/ui/native_ad_overlay.h"

#include "cross_promo/config/cross_promo_ad.h"
#include "cross_promo/ui/overlay_plugin.h"
#include "cross_promo/utils/cross_promo_logger.h"

namespace Vantor::CrossPromo::UI {

NativeAdOverlay& NativeAdOverlay::Create(App& app) {
    // Returning here keeps the plugin from being initialized a second time.
    if (NativeAdOverlay* existing = Instance(app)) return *existing;
    NativeAdOverlay& bridge = FindOrCreate(app, "NativeAdOverlay");
    bridge.BecomeInstance();
    bridge.InitializeNative();
    return bridge;
}

void NativeAdOverlay::InitializeNative() {
    // A missing plugin shows itself in the result of each show.
    CallPlugin(GetApp(), OverlayPluginClass, "initialize", {GetObject().name});
}

void NativeAdOverlay::ShowImageAd(const std::string& imagePath, const std::optional<std::string>& ctaText,
                                  float closeDelaySec, float skipDelaySec, float rewardTimerSec, bool showCta,
                                  Action onCtaClicked, Action onClosed, Action onRewardEarned,
                                  ErrorAction onError) {
    // The list follows the field order of Callbacks. `onClosed` stands twice, the second time as
    // `onSkipped`, and the null is `onVideoComplete`, which an image has no use for.
    BeginShow(
        {onCtaClicked, onClosed, onClosed, nullptr, onRewardEarned, onError}, "showImageAd",
        {imagePath, ctaText.value_or(DefaultCtaText), closeDelaySec, skipDelaySec, rewardTimerSec, showCta});
}

void NativeAdOverlay::ShowVideoAd(const std::string& videoPath, const std::string& companionImagePath,
                                  const std::optional<std::string>& ctaText, float closeDelaySec,
                                  float skipDelaySec, float rewardTimerSec, bool showCta, Action onCtaClicked,
                                  Action onClosed, Action onSkipped, Action onVideoComplete,
                                  Action onRewardEarned, ErrorAction onError) {
    // Same order as for an image, with the companion path added in second place. The plugin
    // receives the arguments by position, so their order is part of the contract with it.
    BeginShow({onCtaClicked, onClosed, onSkipped, onVideoComplete, onRewardEarned, onError}, "showVideoAd",
              {videoPath, companionImagePath, ctaText.value_or(DefaultCtaText), closeDelaySec, skipDelaySec,
               rewardTimerSec, showCta});
}

void NativeAdOverlay::BeginShow(Callbacks callbacks, const std::string& method,
                                const AndroidArguments& arguments) {
    // The state is complete before the plugin is called, so a message that comes back at once
    // finds the callbacks of this show and not those of the last.
    _callbacks = std::move(callbacks);
    _showStartTime = GetApp().clock.RealTime();
    _isShowing = true;
    if (const auto failure = CallPlugin(GetApp(), OverlayPluginClass, method, arguments)) {
        // Cleared before the callback, so that `onError` sees the show as ended and may start
        // another, whose flag then stays set.
        _isShowing = false;
        RunIfSet(_callbacks.onError, *failure);
    }
}

// The outcome of the call is ignored: the show counts as over even if the plugin could not be
// reached.
void NativeAdOverlay::Dismiss() {
    CallPlugin(GetApp(), OverlayPluginClass, "dismiss", {});
    _isShowing = false;
}

// Gives 0 once a show has ended. OnMessage clears the flag before it runs a callback, so
// `onClosed`, `onSkipped` and `onError` already read 0 here.
float NativeAdOverlay::WatchDuration() const {
    return _isShowing ? static_cast<float>(GetApp().clock.RealTime() - _showStartTime) : 0;
}

void NativeAdOverlay::OnMessage(std::string_view method, std::string_view text) {
    using CrossPromoLogger::LogAlways;
    const std::string argument(text);

    // The names must match the plugin's exactly; a message with another name falls through without
    // effect. Closed, skipped and error end the show, while a click, a reward or a finished video
    // leaves it open until one of those three follows.
    if (method == "OnNativeAdShown") {
        LogAlways("Native ad shown: " + argument);
    } else if (method == "OnNativeAdClosed") {
        LogAlways("Native ad closed.");
        // The order is the same in each ending: the flag first, then the callback, which may begin
        // a new show.
        _isShowing = false;
        RunIfSet(_callbacks.onClosed);
    } else if (method == "OnNativeAdSkipped") {
        LogAlways("Native ad skipped.");
        _isShowing = false;
        RunIfSet(_callbacks.onSkipped);
    } else if (method == "OnNativeAdCtaClicked") {
        LogAlways("Native ad CTA clicked.");
        RunIfSet(_callbacks.onCtaClicked);
    } else if (method == "OnNativeRewardEarned") {
        LogAlways("Native reward earned.");
        RunIfSet(_callbacks.onRewardEarned);
    } else if (method == "OnNativeVideoPrepared") {
        LogAlways("Native video prepared.");
    } else if (method == "OnNativeVideoComplete") {
        LogAlways("Native video complete.");
        RunIfSet(_callbacks.onVideoComplete);
    } else if (method == "OnNativeAdError") {
        CrossPromoLogger::LogError("Native ad error: " + argument);
        _isShowing = false;
        RunIfSet(_callbacks.onError, argument);
    }
}

} // namespace Vantor::CrossPromo::UI
