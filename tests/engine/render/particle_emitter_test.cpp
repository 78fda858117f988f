/*
 * Runs emitters through game time and checks how many particles live, how far they have flown and
 * how evenly they are laid. AddEmitter makes an emitter of one style on its own object, and Alive
 * takes a snapshot of its present particles.
 */
#include "engine/render/particle_emitter.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

ParticleEmitter& AddEmitter(TestApp& app, const ParticleStyle& style) {
    return app->scene.Create("Emitter").Add<ParticleEmitter>(std::vector{style});
}

std::vector<Particle> Alive(const ParticleEmitter& emitter) {
    std::vector<Particle> particles;
    emitter.Collect(particles);
    return particles;
}

TEST(ParticleEmitter, ABurstLivesInGameTimeAndLeavesTheGamesRandomNumbersAlone) {
    TestApp app;
    ParticleEmitter& emitter = AddEmitter(app, {.count = 7, .life = {1, 1}, .speed = {4, 4}});
    // A copy of the generator. If both give the same next value at the end, the emitter has drawn
    // nothing from the game's own.
    Random untouched = app->random;

    emitter.Play();
    app.Run(0.5);
    app->clock.timeScale = 0;
    app.Run(2);
    // Two seconds at time scale 0 do not age the particles: they have lived 0.5 and flown 4 * 0.5
    // = 2.
    ASSERT_EQ(Alive(emitter).size(), 7u);
    for (const Particle& particle : Alive(emitter)) EXPECT_NEAR(glm::length(particle.position), 2, 0.1f);

    app->clock.timeScale = 1;
    // Brings their age to 1.1, past the life of 1.
    app.Run(0.6);
    EXPECT_TRUE(Alive(emitter).empty());
    EXPECT_EQ(app->random.Value(), untouched.Value());
}

TEST(ParticleEmitter, ATrailIsEvenlySpacedAtAnyFrameRate) {
    for (const double frame : {1.0 / 144, 1.0 / 15}) {
        TestApp app;
        ParticleEmitter& emitter = AddEmitter(app, {.rate = 50, .life = {0.4f, 0.4f}});
        while (app->clock.GameTime() < 1) {
            emitter.GetObject().localPosition.z += static_cast<float>(25 * frame);
            app->RunFrame(frame);
        }
        const auto trail = Alive(emitter);
        // At 50 a second and a life of 0.4, about 20 live at once.
        EXPECT_NEAR(trail.size(), 20, 1);
        // A speed of 25 at 50 a second means 0.5 between neighbours. At 15 frames a second the
        // emitter jumps about 1.67 per frame, so several particles must be spread along each jump.
        for (std::size_t i = 1; i < trail.size(); ++i)
            EXPECT_NEAR(trail[i].position.z - trail[i - 1].position.z, 0.5f, 0.01f);
    }
}

} // namespace
} // namespace Vantor
