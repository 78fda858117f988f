/*
 * Plays a video by keeping a short queue of decoded frames ahead of the playback time. On each
 * frame the player advances its `Playback`, which moves the time on, takes a finished piece, asks
 * for another when the lead runs short, and moves the frames that are due into the target. One
 * piece at most is in the making, and the next is asked for only after it is taken. Events come
 * last, once the state they report is settled.
 */
#include "engine/media/video_player.h"

#include "engine/app.h"
#include "engine/audio/audio_stream.h"

#include <deque>
#include <future>
#include <thread>

namespace Vantor {

/// One pass through a file.
class VideoPlayer::Playback {
public:
    Playback(App& app, const std::filesystem::path& file, int maxWidth, int maxHeight, bool isMuted)
        : _clock(app.clock), _decoder(std::make_shared<VideoDecoder>(file, maxWidth, maxHeight)) {
        if (!isMuted) _sound.emplace(app, VideoDecoder::SampleRate);
        SetPlaying(false);
        // Asked for while still paused, so that a video can become prepared before `Play`.
        RequestPiece();
    }

    /// Nothing waits for the worker: it gives up by itself, and lets go of the decoder when it has.
    ~Playback() { _stop.request_stop(); }

    bool IsPrepared() const { return _decodedUntil > 0; }
    bool IsPlaying() const { return _isPlaying; }
    bool HasEnded() const { return _endTime && _time >= *_endTime; }
    double Time() const { return _time; }

    void SetPlaying(bool isPlaying) {
        _isPlaying = isPlaying;
        if (_sound) _sound->SetPaused(!isPlaying);
    }

    /// Throws what the decoder threw.
    void Advance(Picture& target) {
        // Time stops at what is decoded: at 0.39 with 0.4 decoded, a step of 0.05 gives 0.4. Once
        // the end is known, that is the limit instead, so `HasEnded` is met exactly.
        if (_isPlaying) _time = std::min(_time + _clock.RealDelta(), _endTime.value_or(_decodedUntil));
        // `get` rethrows a failure and leaves `_piece` invalid, which allows the next request.
        if (IsPieceReady()) Take(_piece.get());
        if (!_piece.valid() && !_endTime && _decodedUntil - _time < LeadSeconds) RequestPiece();

        // When several frames are due, the last one stays. The revision is carried over by hand,
        // because the move overwrites the target's own.
        for (; !_frames.empty() && _frames.front().time <= _time; _frames.pop_front()) {
            _frames.front().picture.revision = target.revision + 1;
            target = std::move(_frames.front().picture);
        }
    }

private:
    static constexpr double PieceSeconds = 0.2;
    static constexpr double LeadSeconds = 0.3;

    void RequestPiece() {
        // Holds a share of the decoder and no `this`, since the thread may outlive the playback.
        auto decode = [decoder = _decoder, stop = _stop.get_token(), until = _decodedUntil + PieceSeconds] {
            return decoder->DecodeUntil(until, stop);
        };
        // A simulated clock outruns any thread; decoding in step with it makes a run repeat exactly.
        if (_clock.IsSimulated()) {
            _piece = std::async(std::launch::deferred, std::move(decode));
            return;
        }
        // The future of a `packaged_task` does not block when destroyed, as that of a launched
        // `std::async` would.
        std::packaged_task<VideoPiece()> task(std::move(decode));
        _piece = task.get_future();
        std::thread(std::move(task)).detach();
    }

    bool IsPieceReady() const {
        // A deferred task reports `deferred` and never `ready`, so anything but a timeout counts;
        // `get` then decodes on the spot.
        return _piece.valid() && _piece.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    void Take(VideoPiece piece) {
        std::ranges::move(piece.frames, std::back_inserter(_frames));
        if (_sound && !piece.samples.empty()) _sound->Queue(piece.samples);
        _endTime = piece.endTime;
        _decodedUntil += PieceSeconds;
    }

    const Clock& _clock;
    std::shared_ptr<VideoDecoder> _decoder; // the worker's while `_piece` is valid
    std::stop_source _stop;
    std::optional<AudioStream> _sound;
    std::deque<VideoFrame> _frames;
    std::optional<double> _endTime;
    double _time = 0;
    double _decodedUntil = 0;
    bool _isPlaying = false;
    std::future<VideoPiece> _piece;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::string_view source, std::shared_ptr<Picture> target) {
    constexpr std::string_view Scheme = "file://";
    _file = source.substr(source.starts_with(Scheme) ? Scheme.size() : 0);
    // Kept apart, because the first frame replaces the target and its size.
    _maxWidth = target->width;
    _maxHeight = target->height;
    _target = std::move(target);
    Open();
}

void VideoPlayer::Open() {
    _playback = std::make_unique<Playback>(GetApp(), _file, _maxWidth, _maxHeight, isMuted);
}

void VideoPlayer::Play() {
    if (!_playback) return;
    // The check on time keeps a video that ends at 0 from being reopened by each call.
    if (_playback->HasEnded() && !_playback->IsPlaying() && _playback->Time() > 0) Open();
    _playback->SetPlaying(true);
}

void VideoPlayer::Pause() {
    if (_playback) _playback->SetPlaying(false);
}

void VideoPlayer::Stop() {
    _playback.reset();
    _target.reset();
}

bool VideoPlayer::IsPrepared() const {
    return _playback && _playback->IsPrepared();
}
bool VideoPlayer::IsPlaying() const {
    return _playback && _playback->IsPlaying();
}
double VideoPlayer::Time() const {
    return _playback ? _playback->Time() : 0;
}

void VideoPlayer::OnFrame() {
    if (!_playback) return;
    const bool wasPrepared = IsPrepared();
    try {
        _playback->Advance(*_target);
    } catch (const std::exception& failure) {
        // Stopped first, so that a handler may call `Prepare` again.
        Stop();
        return onError.Raise(failure.what());
    }

    if (!wasPrepared && IsPrepared()) {
        onPrepared.Raise();
    } else if (IsPlaying() && _playback->HasEnded()) {
        // Paused first, so that `onEnded` comes once and a handler's `Play` starts over.
        Pause();
        onEnded.Raise();
    }
}

std::shared_ptr<Picture> MakeVideoTarget(int width, int height) {
    Picture target{.width = std::max(width, 1), .height = std::max(height, 1)};
    target.pixels.resize(static_cast<std::size_t>(target.width * target.height) * 4);
    return std::make_shared<Picture>(std::move(target));
}

} // namespace Vantor
