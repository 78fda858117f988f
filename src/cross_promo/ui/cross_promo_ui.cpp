// Running a show.
#include "cross_promo/ui/cross_promo_ui.h"

#include "core/log.h"
#include "cross_promo/assets/asset_downloader.h"

namespace Vantor::CrossPromo::UI {
namespace {

void HideLabel(const Handle<Text>& label) {
    if (label) label->GetObject().Hide();
}

// Counts in whole seconds and rounds the rest up: 2.5 shows 3, 2 and 1 and takes three full waits.
// Zero or less ends at once without showing the label. The handle is tested again in each round,
// as the label may go away during a wait.
Routine CountDown(Handle<Text> label, const char* verb, float seconds) {
    for (double remaining = seconds; remaining > 0; remaining -= 1) {
        if (label) {
            label->text = fmt::format("{} in {:.0f}s", verb, std::ceil(remaining));
            label->GetObject().Show();
        }
        co_await GameSeconds(1);
    }
    HideLabel(label);
}

} // namespace

void CrossPromoUI::ShowAd(const CrossPromoAd& ad, Texture imageTexture, const std::string& videoPath,
                          std::string companionImagePath, Action onCTAClicked, Action onClosed,
                          Action onSkipped, Action onVideoComplete, Action onRewardEarned) {
    // The countdown of a show that is still open must not pay this one's reward.
    Dismiss();

    _onCTAClicked = std::move(onCTAClicked);
    _onClosed = std::move(onClosed);
    _onSkipped = std::move(onSkipped);
    _onVideoComplete = std::move(onVideoComplete);
    _onRewardEarned = std::move(onRewardEarned);
    _showStartTime = GetApp().clock.RealTime();
    _isShowing = true;
    _rewardGranted = false;
    GetObject().Show();

    SetUpButtons(ad);
    // A separate routine from the one for skipping, since both can run during a rewarded video.
    if (ad.AdType == AdType::Rewarded && ad.RewardedMinViewSeconds > 0)
        _rewardCountdown = Start(CountDownToReward(ad.RewardedMinViewSeconds));

    // An image needs no more than this: the skip countdown, the companion and the playback
    // handlers belong to videos.
    if (!ad.IsVideo()) {
        if (_imageView) _imageView->Show(std::move(imageTexture));
        return;
    }
    _companionImagePath = std::move(companionImagePath);
    // A negative delay means the ad offers no skip button, while zero offers it at once, because
    // the countdown then ends without waiting.
    if (ad.SkipButtonDelaySeconds >= 0) _skipCountdown = Start(CountDownToSkip(ad.SkipButtonDelaySeconds));
    if (_videoView)
        _videoView->PlayVideo(
            videoPath, [this] { HandleVideoEnd(); }, [this](const std::string&) { HandleVideoError(); });
}

void CrossPromoUI::SetUpButtons(const CrossPromoAd& ad) {
    if (_closeButton) {
        _closeButton->Initialize([this] { Close(); });
        if (ad.CloseButtonDelaySeconds == 0) _closeButton->ShowImmediate();
        // With a negative delay neither line applies. The button then waits for the end of the
        // reward countdown, or for OfferCloseAndCta after the video.
        if (ad.CloseButtonDelaySeconds > 0) _closeButton->ShowAfterDelay(ad.CloseButtonDelaySeconds);
    }
    if (_skipButton) _skipButton->Initialize([this] { Skip(); });
    if (_ctaButton) {
        _ctaButton->Initialize(ad.CtaText, [this] { RunIfSet(_onCTAClicked); });
        if (ad.ShowCtaDuringPlayback) _ctaButton->Show();
    }
}

// The label counts towards closing because the close button appears when the time is up. The
// reward callback may itself dismiss the overlay, so `_isShowing` is read after it; otherwise a
// close button would appear on a closed show.
Routine CrossPromoUI::CountDownToReward(float seconds) {
    co_await CountDown(_countdownLabel, "Close", seconds);
    GrantReward();
    if (_isShowing && _closeButton) _closeButton->ShowImmediate();
}

Routine CrossPromoUI::CountDownToSkip(float seconds) {
    co_await CountDown(_skipCountdownLabel, "Skip", seconds);
    if (_skipButton) _skipButton->ShowImmediate();
}

void CrossPromoUI::GrantReward() {
    // The flag is set before the callback runs. A rewarded video whose countdown ends after 5
    // seconds and which plays to its end at 30 reaches this twice and pays once.
    if (!std::exchange(_rewardGranted, true)) RunIfSet(_onRewardEarned);
}

void CrossPromoUI::HandleVideoEnd() {
    RunIfSet(_onVideoComplete);
    GrantReward();
    // Either callback above may have dismissed the overlay, and the steps below would bring parts
    // of it back.
    if (!_isShowing) return;

    OfferCloseAndCta();
    // Stopped before the button is hidden, since a countdown still running would show the button
    // again when it ended.
    _skipCountdown.Stop();
    if (_skipButton) _skipButton->Hide();
    HideLabel(_skipCountdownLabel);
    TryShowCompanion();
}

// With a companion image the show goes on as a still picture, and a running reward countdown goes
// on too. Without one the show ends as a normal close, and no reward is granted here.
void CrossPromoUI::HandleVideoError() {
    if (TryShowCompanion())
        OfferCloseAndCta();
    else
        Close();
}

// The texture is loaded before anything is hidden, so a failed load leaves the views as they were.
bool CrossPromoUI::TryShowCompanion() {
    Texture companion = AssetDownloader::LoadTextureFromDisk(_companionImagePath);
    if (!companion) return false;
    if (_videoView) _videoView->Hide();
    if (_imageView) _imageView->Show(std::move(companion));
    return true;
}

void CrossPromoUI::OfferCloseAndCta() {
    if (_closeButton) _closeButton->ShowImmediate();
    if (_ctaButton) _ctaButton->Show();
}

// Dismissing first lets the callback open another show; in the other order Dismiss would take that
// new show down. It also means that WatchDuration already gives 0 inside the callback.
void CrossPromoUI::Close() {
    Dismiss();
    RunIfSet(_onClosed);
}

void CrossPromoUI::Skip() {
    Dismiss();
    RunIfSet(_onSkipped);
}

// ShowAd calls this before every show, so it must also work when nothing is open. The countdowns
// are stopped before the elements are hidden, so that they can't show a button or label
// afterwards. The callbacks are left in place for Close and Skip, which run theirs next.
void CrossPromoUI::Dismiss() {
    _isShowing = false;
    _skipCountdown.Stop();
    _rewardCountdown.Stop();
    if (_imageView) {
        _imageView->Hide();
        _imageView->Cleanup();
    }
    if (_videoView) {
        _videoView->Hide();
        _videoView->Cleanup();
    }
    if (_closeButton) _closeButton->Hide();
    if (_skipButton) _skipButton->Hide();
    if (_ctaButton) _ctaButton->Hide();
    HideLabel(_countdownLabel);
    HideLabel(_skipCountdownLabel);
    GetObject().Hide();
}

float CrossPromoUI::WatchDuration() const {
    return _isShowing ? static_cast<float>(GetApp().clock.RealTime() - _showStartTime) : 0;
}

// Playback alone is paused here; the countdowns are not touched.
void CrossPromoUI::OnPause(bool isPaused) {
    if (!_isShowing || !_videoView) return;
    if (isPaused)
        _videoView->Pause();
    else
        _videoView->Resume();
}

} // namespace Vantor::CrossPromo::UI
