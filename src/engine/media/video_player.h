#pragma once

#include "engine/media/video_decoder.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Vantor {

/// Plays a local mp4 or webm file into a picture, in real time whatever the time scale. A worker thread
/// decodes a little ahead; when it falls behind, the video waits and the frame does not.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Event<> onPrepared;
    Event<> onEnded;

    /// Playback has stopped for good. The text says what failed, and why.
    Event<const std::string&> onError;

    /// Read by `Prepare`.
    bool isMuted = false;

    /// Takes a path or a "file://" address; `onPrepared` or `onError` follows in a later frame. The frames
    /// replace `target`, each shrunk as far as it must be to fit the size that `target` has now.
    void Prepare(std::string_view source, std::shared_ptr<Picture> target);

    /// Starts or resumes a prepared video, and starts one that has ended over again.
    void Play();
    void Pause();

    /// Returns at once, whatever the worker is doing; it lets go of the file by itself within a packet of it.
    /// The picture keeps its last frame.
    void Stop();

    bool IsPrepared() const;
    bool IsPlaying() const;

    /// Seconds into the video.
    double Time() const;

    void OnFrame() override;
    void OnHide() override { Stop(); }

private:
    class Playback;

    void Open();

    std::filesystem::path _file;
    std::shared_ptr<Picture> _target;
    int _maxWidth = 0, _maxHeight = 0;
    std::unique_ptr<Playback> _playback;
};

/// A clear picture of that size, to play a video into.
std::shared_ptr<Picture> MakeVideoTarget(int width, int height);

} // namespace Vantor
