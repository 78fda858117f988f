#pragma once

#include "engine/scene/event.h"
#include "engine/ui/rect.h"
#include "game/effects/currency_particle_config.h"

namespace Vantor::CurrencyFX {

/// Flies a stream of coins from one element to another along a shared arc, in game time.
class CurrencyUIParticleSystem final : public Component {
public:
    Handle<Rect> origin, attractor;
    std::shared_ptr<CurrencyParticleSettings> settingsAsset; ///< When set, used instead of `localConfig`.
    CurrencyParticleConfig localConfig;

    Event<> onPlay, onLastSpawned, onLastArrived, onComplete;
    Event<int> onParticleSpawned, onParticleArrived;

    CurrencyParticleConfig& Config() { return settingsAsset ? settingsAsset->config : localConfig; }
    bool IsPlaying() const { return _playing; }

    /// Clears a running burst and starts over. What the other forms change stays in the configuration.
    void Play();
    void PlayFromTo(Handle<Rect> from, Handle<Rect> to);
    void PlayWithCount(int count);
    void PlayWithDuration(float duration);
    void PlayWithCountAndDuration(int count, float duration);
    void Stop();

private:
    struct P {
        Handle<Object> rt;
        Vec3 start;
        float born;
        bool arrived;
        float arrivedAt;
        int index;
    };

    void OnFrame() override;
    void OnHide() override { Stop(); }

    Vec3 ControlOffset(Vec3 journey);
    void Advance(float seconds);
    void Spawn(int index, Vec3 from);
    void Arrive(int index, Vec3 at);
    void Splash(Vec3 at);
    void PlaySound(const Clip& clip);

    std::vector<P> _live;
    Handle<AudioSource> _audio;
    float _clock = 0;
    int _spawned = 0;
    int _arrivedCount = 0;
    bool _playing = false;
    bool _isPassedTime = false;
    Vec3 _ctrl{0};
};

} // namespace Vantor::CurrencyFX
