/*
 * Records when and where particles were thrown, and computes the particles themselves only on
 * request. Play, OnCreate and OnFrame append emissions through Emit, each with its time, pose and
 * seed. Collect replays the random draws from that seed and puts the current game time into closed
 * formulas, so nothing is stepped from frame to frame. OnFrame also drops emissions that have
 * outlived every style, and OnHide forgets them all.
 */
#include "engine/render/particle_emitter.h"

#include "engine/app.h"

namespace Vantor {
namespace {

/// Draws the same numbers from `random` at any age, so that the particles after it stay themselves.
std::optional<Particle> Throw(const ParticleStyle& style, Random& random, Vec3 from, Quat facing, float age) {
    const float life = random.Range(style.life.x, style.life.y);
    const Vec3 heading = Direction(style.aim + Direction(random.InUnitSphere()) * style.scatter);
    const Vec3 launch = facing * heading * random.Range(style.speed.x, style.speed.y);
    const float scale = random.Range(0.75f, 1.25f);
    const float angle = random.Range(-0.6f, 0.6f);
    if (age >= life) return std::nullopt;

    const float slowing = std::exp(-style.drag * age);
    // The integral of the slowing speed: with a drag of 2 at age 0.5, slowing is 0.37 and travel
    // 0.32 instead of 0.5. Without drag it is the age itself, which also avoids dividing by zero.
    const float travel = style.drag > 0 ? (1 - slowing) / style.drag : age;
    // The velocity gained by falling, which drag does not touch. The distance fallen is half of it
    // times the age.
    const Vec3 fall = -WorldUp * style.gravity * age;
    const float t = age / life;

    Color color = glm::mix(style.birthColor, style.deathColor, t);
    // Fades late: at half its life a particle keeps 0.875 of its alpha, while its size has already
    // gone 0.75 of the way.
    color.a *= 1 - t * t * t;
    return Particle{.position = from + launch * travel + fall * age / 2.0f,
                    .size = glm::mix(style.size.x, style.size.y, t * (2 - t)) * scale,
                    .streak = (launch * slowing + fall) * style.streak,
                    .angle = angle * (1 + t),
                    .color = color,
                    .decal = static_cast<float>(style.decal),
                    .glow = style.glow};
}

} // namespace

void ParticleEmitter::Play() {
    if (IsActive()) Emit(GetApp().clock.GameTime(), GetObject().Position(), nullptr);
}

float ParticleEmitter::Duration() const {
    float longest = 0;
    for (const ParticleStyle& style : _styles) longest = std::max(longest, style.life.y);
    return longest;
}

void ParticleEmitter::Collect(std::vector<Particle>& particles) const {
    const double now = GetApp().clock.GameTime();
    std::uint64_t salt = 0;
    for (const ParticleStyle& style : _styles) {
        // Moves on even for styles that an emission skips, so a style's numbers depend only on its
        // place in the list.
        salt += 0x1000000;
        for (const Emission& emission : _emissions) {
            // An emission with a style of its own counts 1 for that style and 0 for the others.
            const int count = emission.style ? emission.style == &style : style.count;
            const auto age = static_cast<float>(now - emission.time);
            Random random(emission.seed + salt);
            for (int i = 0; i < count; ++i)
                if (const auto particle = Throw(style, random, emission.position, emission.rotation, age))
                    particles.push_back(*particle);
        }
    }
}

void ParticleEmitter::OnCreate() {
    if (playOnStart) Emit(GetApp().clock.GameTime(), GetObject().Position(), nullptr);
}

void ParticleEmitter::OnHide() {
    _emissions.clear();
    _trailEnd.reset();
}

void ParticleEmitter::OnFrame() {
    const double now = GetApp().clock.GameTime();
    while (!_emissions.empty() && now - _emissions.front().time > Duration()) _emissions.pop_front();
    // Past this point there is a trail to lay; without a rate no waypoint is kept.
    if (std::ranges::none_of(_styles, &ParticleStyle::rate)) return;

    // A trail is laid along the way travelled, so it is unbroken at any speed and frame rate.
    const Waypoint here{now, GetObject().Position()};
    // On the first frame after being shown both ends are the same, so nothing is thrown. OnHide
    // resets the end, or a trail would join the places of hiding and reappearing.
    const Waypoint before = std::exchange(_trailEnd, here).value_or(here);
    // Ticks are whole multiples of 1 / rate in game time: at rate 10, a frame from 1.03 to 1.25
    // throws at 1.1 and 1.2. A rate of 0 reaches no tick, so it is never divided by.
    for (const ParticleStyle& style : _styles)
        for (double tick = std::floor(before.time * style.rate) + 1; tick <= now * style.rate; ++tick) {
            const double time = tick / style.rate;
            Emit(time, glm::mix(here.position, before.position, Progress(now - time, now - before.time)),
                 &style);
        }
}

void ParticleEmitter::Emit(double time, Vec3 position, const ParticleStyle* style) {
    // The object's id goes above the low 32 bits and the running count into them, so successive
    // emissions draw different numbers until the count wraps.
    const std::uint64_t seed = static_cast<std::uint64_t>(GetObject().Id()) << 32 | _emitted++;
    _emissions.push_back({time, position, GetObject().Rotation(), seed, style});
}

} // namespace Vantor
