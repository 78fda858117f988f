/*
 * Runs one full-screen promotion from its first picture to its closing message. OnCreate builds
 * the controls and starts the image or video; OnFrame then adds up the time, reports a due reward
 * and refreshes the controls. PromotionTimers decides when the close and skip buttons appear. Taps
 * on those two, media errors and an outside dismissal lead to End, which destroys the whole
 * object.
 */
#include "desktop/overlay/promotion_screen.h"

#include "core/log.h"
#include "cross_promo/assets/asset_downloader.h"
#include "engine/app.h"
#include "engine/media/video_player.h"
#include "scenes/widgets.h"

namespace Vantor {

using CrossPromo::AssetDownloader::LoadTextureFromDisk;

// The media come last: an image that cannot be read destroys this object at once, so no control
// may be touched after that.
void PromotionScreen::OnCreate() {
    BuildControls();
    RefreshControls();
    if (_request.timers.isVideo)
        PlayVideo();
    else
        ShowImage();
}

void PromotionScreen::BuildControls() {
    const Widget screen(GetObject());
    screen.Icon("PromotionBackdrop", {}, Fill(), Palette::Ink).blocksTouches = true;
    _picture = screen.Icon("PromotionPicture", {}, Fill());

    const Widget pill =
        screen.Frame("PromotionHintPill", "pill", At(Anchor::TopRight, {-260, -100}, {440, 84}));
    _hintPill = pill.GetObject();
    _hint = pill.Label("PromotionHint", "", 40, Fill({30, 8}));

    _closeButton =
        screen
            .IconButton("Close:Promotion", "close", Tone::Danger,
                        At(Anchor::TopRight, {-105, -105}, {130, 130}), [this] { End("OnNativeAdClosed"); })
            .GetObject();
    _skipButton =
        screen
            .TextButton("Skip:Promotion", "Skip", Tone::Calm, At(Anchor::TopRight, {-170, -105}, {260, 130}),
                        [this] { End("OnNativeAdSkipped"); })
            .GetObject();
    // Only sends a message. The promotion stays up, and its timers go on.
    _ctaButton = screen
                     .TextButton("OpenStore:Promotion", _request.ctaText, Tone::Go,
                                 At(Anchor::Bottom, {0, 170}, {640, 170}),
                                 [this] { _send("OnNativeAdCtaClicked", ""); })
                     .GetObject();
}

void PromotionScreen::ShowImage() {
    _picture->sprite = LoadTextureFromDisk(_request.mediaPath);
    // End destroys this component, so the function must return without touching a member again.
    if (!_picture->sprite) return End("OnNativeAdError", "The image cannot be read");
    _send("OnNativeAdShown", "image");
}

void PromotionScreen::PlayVideo() {
    const glm::ivec2 size = GetApp().screenSize;
    const std::shared_ptr<Picture> frames = MakeVideoTarget(size.x, size.y);
    _picture->sprite = Sprite(frames);

    auto& player = GetObject().Add<VideoPlayer>();
    // The show is reported once the video is ready, so one that fails while preparing sends an
    // error and no "shown" message.
    player.onPrepared.Listen(*this, [this, &player] {
        _send("OnNativeVideoPrepared", "");
        _send("OnNativeAdShown", "video");
        player.Play();
    });
    player.onEnded.Listen(*this, [this] { FinishVideo(); });
    player.onError.Listen(*this, [this](const std::string& reason) { End("OnNativeAdError", reason); });
    player.Prepare(_request.mediaPath, frames);
}

// The flag takes effect in OnFrame, which then reports a reward due at the video's end and offers
// the close button. Without a readable companion the picture keeps the video's sprite.
void PromotionScreen::FinishVideo() {
    _hasVideoEnded = true;
    _send("OnNativeVideoComplete", "");
    if (auto companion = LoadTextureFromDisk(_request.companionPath)) _picture->sprite = std::move(companion);
}

void PromotionScreen::OnFrame() {
    // Adding up frames leaves out the time spent in the background.
    _elapsed += GetApp().clock.RealDelta();
    // The exchange runs only once the reward is due, so the flag is not set too early and the
    // message goes out a single time. It precedes the refresh that offers the close button for
    // that reward.
    if (_request.timers.IsRewardDue(_elapsed, _hasVideoEnded) && !std::exchange(_hasPaid, true))
        _send("OnNativeRewardEarned", "");
    RefreshControls();
}

// CanSkip is false whenever CanClose is true, so the two buttons, which share the top right
// corner, are not shown together.
void PromotionScreen::RefreshControls() {
    const PromotionTimers& timers = _request.timers;
    const bool canClose = timers.CanClose(_elapsed, _hasVideoEnded);
    const bool canSkip = timers.CanSkip(_elapsed, _hasVideoEnded);
    _closeButton->SetShown(canClose);
    _skipButton->SetShown(canSkip);

    // A still image has no playback to end, so its button comes with the way out.
    const bool isPlaybackOver = canClose || (canSkip && !timers.isVideo);
    // With showCta false and a skip delay of 5, an image gets its store button after 5 seconds,
    // but a video not until it can be closed. An empty text keeps the button hidden throughout.
    _ctaButton->SetShown(!_request.ctaText.empty() && (_request.showCta || isPlaybackOver));

    _hint->text = canClose || canSkip ? "" : Hint();
    _hintPill->SetShown(!_hint->text.empty());
}

// Called while neither button is offered, so a skip delay found here has not run out. Rounding up
// keeps the count from reaching 0 early: a delay of 5 at 1.2 seconds reads "Skip in 4s". A delay
// of 200 counts down to 120, when the close button appears anyway. An empty result hides the pill.
std::string PromotionScreen::Hint() const {
    const auto countdown = [this](const char* what, float due) {
        return fmt::format("{} in {:.0f}s", what, std::ceil(due - _elapsed));
    };
    const PromotionTimers& timers = _request.timers;
    if (timers.skipDelay >= 0) return countdown("Skip", std::min(timers.skipDelay, timers.LongestForcedView));
    if (timers.rewardTimer > 0) return countdown("Reward", timers.rewardTimer);
    return timers.rewardTimer == timers.RewardAtVideoEnd ? "Reward at the end" : "";
}

// The message goes first because the messenger is a member and is destroyed with the rest. Callers
// must not use the screen afterwards.
void PromotionScreen::End(const std::string& message, const std::string& text) {
    _send(message, text);
    GetObject().DestroyNow();
}

} // namespace Vantor
