/*
 * Shows a picture or a video inside the overlay and controls how long its texture is held. The
 * image view keeps one shared texture and fits its shape. The video view makes one player, then
 * for each video a fresh render target that the player draws into and the image displays. The
 * player's events read the current callbacks from fields, so each new video only replaces those.
 */
#include "cross_promo/ui/overlay_views.h"

#include "engine/app.h"

namespace Vantor::CrossPromo::UI {
namespace {

constexpr float LongestVideoSide = 1920;

} // namespace

void CrossPromoImageView::FindParts() {
    if (!_rawImage) _rawImage = GetObject().Get<Image>();
    if (!_aspectRatioFitter) _aspectRatioFitter = GetObject().Get<AspectRatioFitter>();
}

void CrossPromoImageView::Show(Texture texture) {
    if (!texture) return;
    FindParts();
    // The argument is empty after this move, so the lines below use the field.
    _currentTexture = std::move(texture);
    if (_rawImage) _rawImage->sprite = _currentTexture;
    // Width over height, with the cast avoiding integer division: 1200 by 800 gives 1.5, not 1.
    if (_aspectRatioFitter)
        _aspectRatioFitter->aspectRatio =
            static_cast<float>(_currentTexture->width) / _currentTexture->height;
    GetObject().Show();
}

void CrossPromoImageView::Hide() {
    GetObject().Hide();
    if (_rawImage) _rawImage->sprite = {};
}

void CrossPromoImageView::Cleanup() {
    // The image and the field share ownership of the texture, so both must let go.
    if (_rawImage) _rawImage->sprite = {};
    _currentTexture = nullptr;
}

void CrossPromoVideoView::Initialize() {
    if (!_rawImage) _rawImage = GetObject().Get<Image>();
    // The listeners below are added along with the player, so this return also keeps them from
    // being added twice.
    if (_videoPlayer) return;

    _videoPlayer = GetObject().Add<VideoPlayer>();
    _videoPlayer->onPrepared.Listen(*this, [this] { _videoPlayer->Play(); });
    _videoPlayer->onError.Listen(*this,
                                 [this](const std::string& message) { RunIfSet(_onVideoError, message); });
    _videoPlayer->onEnded.Listen(*this, [this] {
        // The flag makes the completion callback run at most once for each `PlayVideo`, however
        // often the end is reported.
        if (!std::exchange(_hasCompleted, true)) RunIfSet(_onVideoComplete);
    });
}

void CrossPromoVideoView::PlayVideo(const std::string& filePath, Action onComplete, ErrorAction onError) {
    Initialize();
    _onVideoComplete = std::move(onComplete);
    _onVideoError = std::move(onError);
    // Cleared before the player starts on the new file, since a flag left from the last video
    // would swallow this one's completion.
    _hasCompleted = false;
    GetObject().Show();

    // Each side is capped on its own: a screen of 2400 by 1080 gets a target of 1920 by 1080.
    const glm::ivec2 size = glm::min(GetApp().screenSize, Vec2(LongestVideoSide));
    _renderTexture = MakeVideoTarget(size.x, size.y);
    if (_rawImage) {
        _rawImage->GetObject().Show();
        _rawImage->sprite = Texture(_renderTexture);
    }
    _videoPlayer->Prepare("file://" + filePath, _renderTexture);
}

void CrossPromoVideoView::Stop() {
    if (_videoPlayer) _videoPlayer->Stop();
}

void CrossPromoVideoView::Pause() {
    if (_videoPlayer) _videoPlayer->Pause();
}

void CrossPromoVideoView::Resume() {
    // Playing a video that has ended would start it over.
    if (_videoPlayer && _videoPlayer->IsPrepared() && !IsPlaying() && !_hasCompleted) _videoPlayer->Play();
}

void CrossPromoVideoView::Cleanup() {
    // Playback stops before the image and the field let go of the target it draws into.
    Stop();
    if (_rawImage) _rawImage->sprite = {};
    _renderTexture = nullptr;
}

} // namespace Vantor::CrossPromo::UI
