#pragma once

#include "cross_promo/callback.h"
#include "engine/media/video_player.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/graphics.h"

// The content of the engine-drawn overlay. A reference that the template leaves empty is looked up.
namespace Vantor::CrossPromo::UI {

using Texture = std::shared_ptr<const Picture>;

class CrossPromoImageView final : public Component {
public:
    Handle<Image> _rawImage;
    Handle<AspectRatioFitter> _aspectRatioFitter;

    /// A null texture changes nothing.
    void Show(Texture texture);
    void Hide();

    /// Lets go of the texture.
    void Cleanup();

    void OnCreate() override { FindParts(); }

private:
    void FindParts();

    Texture _currentTexture;
};

class CrossPromoVideoView final : public Component {
public:
    Handle<Image> _rawImage;

    /// Sets the player up, the first time.
    void Initialize();

    /// Plays as soon as the file is prepared, once through.
    void PlayVideo(const std::string& filePath, Action onComplete, ErrorAction onError);
    void Stop();
    void Hide() { GetObject().Hide(); }
    void Pause();
    void Resume();

    /// Stops, and lets go of the picture.
    void Cleanup();

    double PlaybackTime() const { return _videoPlayer ? _videoPlayer->Time() : 0; }
    bool IsPlaying() const { return _videoPlayer && _videoPlayer->IsPlaying(); }

    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Cleanup(); }

private:
    Handle<VideoPlayer> _videoPlayer;
    std::shared_ptr<Picture> _renderTexture;
    Action _onVideoComplete;
    ErrorAction _onVideoError;
    bool _hasCompleted = false;
};

} // namespace Vantor::CrossPromo::UI
