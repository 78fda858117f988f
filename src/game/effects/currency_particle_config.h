#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Vantor::CurrencyFX {

/// The tuning of a currency burst. Lengths are canvas units and times game seconds.
struct CurrencyParticleConfig {
    int count = 10;
    float spawnInterval = 0.06f;
    float spawnRadius = 25;
    Vec2 particleSize{50, 50};
    std::vector<Sprite> sprites;
    bool randomSprite = false;
    Color color{1};

    float travelTime = 0.8f;
    Ease ease = Ease::SmoothStep;
    float curveHeight = 120;
    bool randomCurve = true;
    float curveRandom = 0.5f;

    /// Derives the timing at each play, so that the last particle arrives after `totalDuration`.
    bool useTotalDuration = false;
    float totalDuration = 1;
    float passedTime = 0; ///< From the play to the first arrival; back to 0 when the burst completes.

    float arrivedScale = 1.4f;
    float arrivedScaleTime = 0.12f;
    float destroyDelay = 0.05f;

    Template splashPrefab;
    bool splashEachParticle = true;
    float splashLifetime = 1;
    bool splashInFront = true;

    Clip spawnClip;
    bool spawnAudioEachParticle = true;
    Clip arriveClip;
    bool arriveAudioEachParticle = true;
    float volume = 1;
    float pitchVariance = 0.08f;
};

/// One tuning that several bursts can share.
struct CurrencyParticleSettings {
    CurrencyParticleConfig config;
};

} // namespace Vantor::CurrencyFX
