/*
 * Describes each particle effect as a list of styles and gives it to an emitter. Small functions
 * make one style from a size or a speed, and the effects combine these with styles of their own.
 * Those that go through `PlayOnce` take over the object, play at once and destroy it when they
 * end. The `Add` functions only attach an emitter to an object that lives on for other reasons.
 */
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

constexpr Color Flame = Rgb(0xFFE96B);
constexpr Color Ember = Rgb(0xFF5A2B);

// A single particle that stays in place, as it has no speed. Both ends of its life range are the
// same, so it lasts exactly `life`.
ParticleStyle Flash(float size, float life) {
    return {.decal = Decal::Glow,
            .count = 1,
            .life = Vec2{life},
            .size = {size * 0.7f, size},
            .birthColor = Rgb(0xFFFBD9),
            .deathColor = Sun,
            .glow = 0.5f};
}

ParticleStyle Shockwave(float size, float life) {
    return {.decal = Decal::Ring,
            .count = 1,
            .life = Vec2{life},
            .size = {size * 0.2f, size},
            .deathColor = Rgb(0xFFF6E3, 0.3f),
            .glow = 0.3f};
}

// The slowest sparks get half of `speed`. Strong drag stops them early, and gravity then pulls
// them down.
ParticleStyle Sparks(int count, float speed) {
    return {.decal = Decal::Spark,
            .count = count,
            .life = {0.25f, 0.6f},
            .speed = {speed * 0.5f, speed},
            .drag = 3,
            .gravity = 6,
            .size = {0.2f, 0.08f},
            .birthColor = Rgb(0xFFF7B0),
            .deathColor = Tangerine,
            .glow = 0.15f,
            .streak = 0.06f};
}

// Like sparks, but without gravity or streaks, and braked harder. A `count` of 0 makes no burst,
// for callers that set a `rate` instead.
ParticleStyle Stars(int count, float speed) {
    return {.decal = Decal::Sparkle,
            .count = count,
            .life = {0.3f, 0.55f},
            .speed = {speed * 0.6f, speed},
            .drag = 5,
            .size = {0.75f, 0.2f},
            .deathColor = Sun};
}

/// Smoke first and the brightest fire last, since later styles cover earlier ones.
std::vector<ParticleStyle> Blast(float radius, int puffs) {
    // Speeds and sizes grow with `radius` while lifetimes stay fixed, so a larger blast spreads
    // further in the same time. The layers die from the top down: the flash after 0.14, the core
    // by 0.4, the fire by 0.6, and the smoke not before 0.7, so each uncovers the one beneath. The
    // halving is in integers: 7 puffs give a core of 3 and 14 sparks.
    return {
        {.count = puffs,
         .life = {0.7f, 1.15f},
         .speed = {radius * 2.2f, radius * 3.8f},
         .drag = 4.5f,
         .gravity = -2,
         .size = {radius * 0.35f, radius * 0.75f},
         .birthColor = Rgb(0x4B4270),
         .deathColor = Rgb(0xC9C6DD, 0.6f)},
        {.count = puffs,
         .life = {0.35f, 0.6f},
         .speed = {radius * 2.2f, radius * 4.2f},
         .drag = 6.5f,
         .gravity = -2,
         .size = {radius * 0.45f, radius * 0.7f},
         .birthColor = Flame,
         .deathColor = Ember},
        {.count = puffs / 2,
         .life = {0.22f, 0.4f},
         .speed = {radius, radius * 2.4f},
         .drag = 7,
         .size = {radius * 0.5f, radius * 0.7f},
         .birthColor = Rgb(0xFFFDE8),
         .deathColor = Sun,
         .glow = 0.15f},
        Flash(radius * 1.8f, 0.14f),
        Shockwave(radius * 2, 0.26f),
        Sparks(puffs * 2, radius * 9),
    };
}

ParticleEmitter& AddEmitter(Object& object, std::vector<ParticleStyle> styles) {
    return object.Add<ParticleEmitter>(std::move(styles));
}

// Give it an object made for the effect alone, since the whole object is destroyed, not just the
// emitter. The styles are moved into the emitter, so the duration has to come from there.
void PlayOnce(Object& object, const char* name, std::vector<ParticleStyle> styles) {
    object.name = name;
    ParticleEmitter& emitter = AddEmitter(object, std::move(styles));
    emitter.playOnStart = true;
    object.DestroyAfter(emitter.Duration());
}

} // namespace

void BallHit(Object& object) {
    // The puffs come first and the stars last, so that the bright parts are drawn over the pale
    // cloud.
    PlayOnce(object, "BallHit",
             {{.count = 5,
               .life = {0.3f, 0.45f},
               .speed = {3, 5},
               .drag = 6,
               .size = {0.5f, 0.95f},
               .deathColor = Cream},
              Flash(2.2f, 0.12f),
              Shockwave(2.6f, 0.22f),
              Sparks(10, 16),
              Stars(5, 12)});
}

void GroundDust(Object& object) {
    // With no scatter along Y the dust spreads flat over the ground, and the negative gravity then
    // lifts it gently.
    PlayOnce(object, "GroundDust",
             {{.count = 4,
               .life = {0.35f, 0.6f},
               .speed = {2.5f, 4.5f},
               .scatter = {1, 0, 1},
               .drag = 4.5f,
               .gravity = -1.5f,
               .size = {0.4f, 0.95f},
               .birthColor = Rgb(0xFFF6E3, 0.9f),
               .deathColor = Rgb(0xF3DFB8, 0.6f)}});
}

void Explosion(Object& object) {
    PlayOnce(object, "Explosion", Blast(4.2f, 12));
}

void RocketImpact(Object& object) {
    PlayOnce(object, "RocketImpact", Blast(2.2f, 7));
}

void AddBallTrail(Object& ball, float radius) {
    // A steady stream rather than a burst: at 70 a second, each living 0.18 seconds, about 13 are
    // seen at once. They start as wide as the ball and shrink, which tapers the trail.
    AddEmitter(ball, {{.decal = Decal::Glow,
                       .rate = 70,
                       .life = Vec2{0.18f},
                       .size = {radius * 2, radius * 0.6f},
                       .birthColor = Rgb(0xFFFFFF, 0.4f),
                       .deathColor = Rgb(0xFFFFFF, 0.1f)}});
}

void AddFuseSparks(Object& fuse) {
    // Borrows the look of the stars but streams them: the burst is 0 and the rate takes its place.
    ParticleStyle sparks = Stars(0, 2);
    sparks.rate = 40;
    sparks.size = {0.5f, 0.1f};
    sparks.birthColor = Flame;
    sparks.deathColor = Ember;
    AddEmitter(fuse, {sparks});
}

void AddRocketTrail(Object& nozzle) {
    // Both styles blow towards -Z, so the nozzle's +Z must point the way the rocket flies. The
    // smoke is listed first to stay behind the flame.
    AddEmitter(nozzle, {{.rate = 45,
                         .life = {0.3f, 0.5f},
                         .speed = {1.5f, 2.5f},
                         .aim = {0, 0, -3},
                         .drag = 2,
                         .size = {0.22f, 0.6f},
                         .birthColor = Rgb(0xFFFFFF, 0.8f),
                         .deathColor = Rgb(0xE4E2F2, 0.5f)},
                        {.rate = 90,
                         .life = {0.1f, 0.16f},
                         .speed = {3.5f, 5},
                         .aim = {0, 0, -8},
                         .size = {0.42f, 0.12f},
                         .birthColor = Flame,
                         .deathColor = Ember,
                         .glow = 0.15f}});
}

ParticleEmitter& AddMuzzleFlash(Object& muzzle) {
    // Everything here that has an aim blows along +Z, so the muzzle object must be turned to the
    // line of fire, as `Cannon` does. The sparks are made finer than the usual ones.
    ParticleStyle sparks = Sparks(7, 12);
    sparks.aim = {0, 0, 1};
    sparks.size = {0.09f, 0.04f};
    // Unlike `PlayOnce`, this does not ask the emitter to play at the start; it is returned for
    // the caller to set off with each shot.
    return AddEmitter(muzzle, {{.count = 6,
                                .life = {0.3f, 0.5f},
                                .speed = {3, 5.5f},
                                .aim = {0, 0, 0.9f},
                                .scatter = {1, 1, 0},
                                .drag = 6,
                                .gravity = -2,
                                .size = {0.35f, 0.8f},
                                .deathColor = Rgb(0xFFFFFF, 0.4f)},
                               {.count = 4,
                                .life = {0.1f, 0.17f},
                                .speed = {3, 9},
                                .aim = {0, 0, 2},
                                .drag = 8,
                                .size = {0.9f, 0.5f},
                                .birthColor = Flame,
                                .deathColor = Tangerine,
                                .glow = 0.15f},
                               Flash(2, 0.1f),
                               sparks});
}

} // namespace Vantor::Looks
