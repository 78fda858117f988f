/*
 * Plays a burst in game time: Play resets the counters and picks one arc, then each frame Advance
 * spawns the particles that are due, moves those in flight and removes those that have landed.
 * Listeners are called in the middle of this work and may stop or restart the burst, so state is
 * updated before events are raised. Timing comes from the configuration, which Play may rewrite
 * and which other bursts may share. Code outside reads `passedTime` there to learn when the first
 * particle landed.
 */
#include "game/effects/currency_ui_particle_system.h"

#include "core/log.h"
#include "engine/app.h"
#include "engine/ui/graphics.h"

namespace Vantor::CurrencyFX {
namespace {

constexpr float ShortestDuration = 0.05f;

// Spreads the spawns over the time that travel leaves free: a total of 1 s, 0.8 s of travel and 5
// particles give 0.2 / 4 = 0.05 s between spawns, so the last starts at 0.2 s and lands at 1 s.
// With a total of 0.5 s nothing is free, so all start together and travel is cut to 0.5 s. The
// results overwrite the configuration and stay there for later plays.
void ApplyTotalDuration(CurrencyParticleConfig& config) {
    if (!config.useTotalDuration) return;
    const float slack = config.totalDuration - config.travelTime;
    config.spawnInterval = config.count >= 2 && slack > 0 ? slack / static_cast<float>(config.count - 1) : 0;
    if (slack < 0 || (slack == 0 && config.count >= 2))
        config.travelTime = std::max(config.totalDuration, ShortestDuration);
}

} // namespace

void CurrencyUIParticleSystem::Play() {
    if (!origin || !attractor) {
        Log::Warning("[CurrencyUIParticleSystem] Origin or Attractor not set.");
        return;
    }
    const Vec3 journey = attractor->GetObject().Position() - origin->GetObject().Position();
    // A short journey only warns; the burst still plays.
    if (SquaredLength(journey) < 1)
        Log::Warning("[CurrencyUIParticleSystem] Origin and Attractor are the same object or at the same "
                     "position. Move them apart.");

    ApplyTotalDuration(Config());
    Stop();
    _arrivedCount = 0;
    _spawned = 0;
    _clock = 0;
    _playing = true;
    _ctrl = ControlOffset(journey);
    onPlay.Raise();
    _isPassedTime = true;
}

void CurrencyUIParticleSystem::PlayFromTo(Handle<Rect> from, Handle<Rect> to) {
    origin = std::move(from);
    attractor = std::move(to);
    Play();
}

void CurrencyUIParticleSystem::PlayWithCount(int count) {
    Config().count = std::max(count, 1);
    Play();
}

void CurrencyUIParticleSystem::PlayWithDuration(float duration) {
    Config().useTotalDuration = true;
    Config().totalDuration = std::max(duration, ShortestDuration);
    Play();
}

void CurrencyUIParticleSystem::PlayWithCountAndDuration(int count, float duration) {
    Config().count = std::max(count, 1);
    PlayWithDuration(duration);
}

// Raises no event: `onComplete` comes only from a burst that runs to its end.
void CurrencyUIParticleSystem::Stop() {
    _playing = false;
    // The list is emptied before its objects are destroyed, so `_live` never holds a particle that
    // is already gone.
    for (const P& particle : std::exchange(_live, {}))
        if (particle.rt) particle.rt->DestroyNow();
}

void CurrencyUIParticleSystem::OnFrame() {
    const float seconds = GetApp().clock.GameDelta();
    if (_playing) Advance(seconds);
    if (_isPassedTime) Config().passedTime += seconds;
}

// The control point lies beside the middle of the journey, on the line at right angles to it. A
// height of 120 with `curveRandom` 0.5 becomes 60 to 180, to either side. Play calls this once,
// which is why the whole burst shares one arc.
Vec3 CurrencyUIParticleSystem::ControlOffset(Vec3 journey) {
    float height = Config().curveHeight;
    if (Config().randomCurve) {
        Random& random = GetApp().random;
        height *= random.Value() < 0.5f ? -1 : 1;
        height *= 1 + random.Range(-Config().curveRandom, Config().curveRandom);
    }
    return journey / 2.0f + height * Direction({-journey.y, journey.x, 0});
}

void CurrencyUIParticleSystem::Advance(float seconds) {
    CurrencyParticleConfig& config = Config();
    const Vec3 from = origin->GetObject().Position();
    const Vec3 to = attractor->GetObject().Position();

    _clock += seconds;
    // A long frame spawns all that are due: at 0.13 s with an interval of 0.06 s, particles 0, 1
    // and 2 are out. `_spawned` rises before Spawn is entered, so a restart by a listener, which
    // sets it to 0, is not overwritten.
    while (_playing && _spawned < config.count &&
           _clock >= config.spawnInterval * static_cast<float>(_spawned))
        Spawn(_spawned++, from);

    // A listener may stop or restart the burst, so the list is measured anew at every step.
    for (std::size_t i = _live.size(); i-- > 0 && i < _live.size();) {
        P& particle = _live[i];
        if (!particle.arrived) {
            const float t = Progress(_clock - particle.born, config.travelTime);
            const float e = Eased(config.ease, t);
            // A quadratic Bézier curve from the particle's own scattered start. Halfway, at e =
            // 0.5, the start, the control point and the end weigh 0.25, 0.5 and 0.25. The ends are
            // read each frame, so moving elements are followed.
            particle.rt->SetPosition((1 - e) * (1 - e) * particle.start + 2 * e * (1 - e) * (from + _ctrl) +
                                     e * e * to);
            if (t < 1) continue;
            // Marked before Arrive, whose listeners may empty `_live` and leave `particle`
            // dangling. It must not be touched after that call.
            particle.arrived = true;
            particle.arrivedAt = _clock;
            Arrive(particle.index, to);
            continue;
        }
        const float landed = _clock - particle.arrivedAt;
        particle.rt->localScale =
            Vec3(glm::mix(1.0f, config.arrivedScale, Progress(landed, config.arrivedScaleTime)));
        if (landed >= config.arrivedScaleTime + config.destroyDelay) {
            particle.rt->Destroy();
            _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    if (_playing && _spawned >= config.count && _live.empty()) {
        // Cleared before the event, so a listener can start a new burst that stays on.
        // `passedTime` is reset afterwards, so listeners still see its value.
        _playing = false;
        onComplete.Raise();
        config.passedTime = 0;
    }
}

void CurrencyUIParticleSystem::Spawn(int index, Vec3 from) {
    const CurrencyParticleConfig& config = Config();
    Random& random = GetApp().random;
    // A size of almost nothing falls back to 50 by 50.
    const Vec2 size = glm::dot(config.particleSize, config.particleSize) < 1 ? Vec2(50) : config.particleSize;
    const Vec3 start = from + Vec3(random.InUnitCircle() * config.spawnRadius, 0);

    Object& element = AddElement(GetObject(), fmt::format("CurrencyParticle_{}", index), At({0, 0}, size));
    element.SetPosition(start);
    Image& image = element.Add<Image>(Sprite(), config.color);
    if (!config.sprites.empty())
        image.sprite =
            config.randomSprite ? random.Pick(config.sprites) : config.sprites[index % config.sprites.size()];
    _live.push_back({.rt = element, .start = start, .born = _clock, .index = index});

    const bool isLast = index == config.count - 1;
    if (config.spawnAudioEachParticle || isLast) PlaySound(config.spawnClip);
    onParticleSpawned.Raise(index);
    if (isLast) onLastSpawned.Raise();
}

void CurrencyUIParticleSystem::Arrive(int index, Vec3 at) {
    const CurrencyParticleConfig& config = Config();
    // Arrivals are counted, as the index does not tell which is last: particles landing in the
    // same frame are handled newest first.
    const bool isLast = ++_arrivedCount == config.count;
    if (config.arriveAudioEachParticle || isLast) PlaySound(config.arriveClip);
    if (config.splashPrefab && (config.splashEachParticle || isLast)) Splash(at);
    onParticleArrived.Raise(index);
    if (isLast) onLastArrived.Raise();
    // The first arrival freezes `passedTime`; later ones change nothing.
    _isPassedTime = false;
}

void CurrencyUIParticleSystem::Splash(Vec3 at) {
    Object& splash = GetApp().scene.Spawn(Config().splashPrefab, GetObject());
    splash.SetPosition(at);
    if (!Config().splashInFront) splash.MoveToBack();
    splash.DestroyAfter(Config().splashLifetime);
}

void CurrencyUIParticleSystem::PlaySound(const Clip& clip) {
    if (!clip) return;
    // Uses the object's own source if it has one, else adds one, and keeps it for later sounds.
    if (!_audio) _audio = GetObject().Get<AudioSource>();
    if (!_audio) _audio = GetObject().Add<AudioSource>();
    _audio->pitch = 1 + GetApp().random.Range(-Config().pitchVariance, Config().pitchVariance);
    _audio->PlayOneShot(clip, Config().volume);
}

} // namespace Vantor::CurrencyFX
