#pragma once

#include "core/random.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <deque>
#include <optional>

namespace Vantor {

/// One kind of particle and the way it is thrown. Pairs are (least, most) or (at birth, at death).
struct ParticleStyle {
    Decal decal = Decal::Puff;
    int count = 0;  ///< Thrown by each `Play`.
    float rate = 0; ///< Thrown each second while the emitter is shown.
    Vec2 life{0.4f, 0.6f};
    Vec2 speed{0, 0};
    Vec3 aim{0}; ///< In the emitter's space; the direction is this plus a random one times `scatter`.
    Vec3 scatter{1};
    float drag = 0;    ///< The rate at which speed is lost, per second.
    float gravity = 0; ///< Negative rises.
    Vec2 size{1, 1};
    Color birthColor{1};
    Color deathColor{1};
    float glow = 0;   ///< From covering what is behind (0) to adding light (1).
    float streak = 0; ///< Seconds of its path over which it is drawn out.
};

/// A particle as it is at one instant, in world space.
struct Particle {
    Vec3 position;
    float size;
    Vec3 streak;
    float angle;
    Color color;
    float decal;
    float glow;
};

/// Throws particles into the world, in game time. It only notes when and where it did, and works out the
/// particles when they are asked for, so it costs next to nothing undrawn and never uses `App::random`.
class ParticleEmitter final : public Component {
public:
    explicit ParticleEmitter(std::vector<ParticleStyle> styles) : _styles(std::move(styles)) {}

    bool playOnStart = false;

    void Play();

    /// The longest that a particle can live.
    float Duration() const;

    /// Appends the particles that are alive now, style by style.
    void Collect(std::vector<Particle>& particles) const;

    void OnCreate() override;
    void OnHide() override;
    void OnFrame() override;

private:
    /// With no `style`, the `count` of every style; otherwise a single particle of that one.
    struct Emission {
        double time;
        Vec3 position;
        Quat rotation;
        std::uint64_t seed;
        const ParticleStyle* style;
    };

    struct Waypoint {
        double time;
        Vec3 position;
    };

    void Emit(double time, Vec3 position, const ParticleStyle* style);

    const std::vector<ParticleStyle> _styles;
    std::deque<Emission> _emissions;
    std::uint32_t _emitted = 0;
    std::optional<Waypoint> _trailEnd;
};

} // namespace Vantor
