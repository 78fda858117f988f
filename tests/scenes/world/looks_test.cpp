/*
 * Checks that effects have particles at their spawn point before a frame has run and are gone 1.5
 * seconds later, and that the cannon's recoil moves the barrel but not the spawn point.
 */
#include "scenes/world/looks.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(Looks, EffectsShowAtOnceAndRemoveThemselves) {
    TestApp app;
    for (const auto effect : {Looks::BallHit, Looks::GroundDust, Looks::Explosion, Looks::RocketImpact}) {
        const Handle object = app->scene.Spawn(effect, Vec3{3, 4, 5});
        std::vector<Particle> particles;
        object->Get<ParticleEmitter>()->Collect(particles);
        ASSERT_FALSE(particles.empty()) << object->name;
        EXPECT_EQ(particles.front().position, Vec3(3, 4, 5));

        app.Run(1.5);
        EXPECT_FALSE(object);
    }
}

TEST(Looks, TheCannonRecoilsAndSettlesWithoutMovingItsSpawnPoint) {
    TestApp app;
    const Looks::CannonParts cannon = Looks::Cannon(app->scene.Create("Cannon"));
    const Object& barrel = *app->scene.FindNamed("Barrel");
    const Vec3 rest = barrel.Position();

    for (int shot = 0; shot < 2; ++shot) {
        // The second shot starts four frames after the first, while the barrel is still drawn
        // back, so Play has to work during a recoil as well as from rest.
        cannon.animator.Play("Shoot");
        app.Frames(4);
        EXPECT_LT(barrel.Position().z, rest.z - 0.2f);
        EXPECT_EQ(cannon.spawnPoint.Position(), Looks::CannonMuzzle);
    }
    app.Run(1);
    EXPECT_FALSE(cannon.animator.IsPlaying());
    EXPECT_LT(glm::distance(barrel.Position(), rest), 1e-5f);
}

} // namespace
} // namespace Vantor
