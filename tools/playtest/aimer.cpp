/*
 * Picks the touch that should bring down the most cubes by trying a few points around each
 * standing cube and post. For each point it works out where the ball would really fly, drops paths
 * that miss or are blocked, and scores the rest by the cubes near or above them. Positions are led
 * by the ball's flight time, so a choice holds for the moment it is made and should be used at
 * once.
 */
#include "playtest/aimer.h"

#include "engine/render/camera.h"
#include "game/cubes/cube_handler.h"
#include "game/cubes/stage_motion.h"
#include "game/cubes/tags.h"
#include "game/shooting/shoot_controller.h"
#include "scenes/world/layers.h"
#include "scenes/world/shot_templates.h"

namespace Vantor::Playtest {
namespace {

constexpr float TouchDelay = 0.03f;
constexpr float LargestMiss = 0.65f;
constexpr float RestingSpeed = 0.5f;
constexpr float Clearance = BallRadius * 1.12f;

struct Mark {
    Vec3 position;
    Vec3 velocity;
};

std::vector<Mark> StandingCubes(App& app) {
    std::vector<Mark> marks;
    app.scene.ForEach<CubeHandler>([&](const CubeHandler& cube) {
        if (!cube.isBreak) marks.push_back({cube.GetObject().Position(), cube.rb->Velocity()});
    });
    return marks;
}

// The cross product gives the distance only for a direction of length 1. It is measured to the
// endless line, so points behind the muzzle count too.
float DistanceFrom(const Ray& path, Vec3 point) {
    return glm::length(glm::cross(point - path.origin, path.direction));
}

// Finds where the path crosses the shield's depth, then moves that point back by the shield's
// travel until the ball arrives. This lets the collider be tested where it stands now: if it will
// be 0.4 further right by then, the crossing is tested 0.4 further left.
bool MeetsShield(App& app, const Ray& path, float speed) {
    bool meets = false;
    app.scene.ForEach<Sway>([&](const Sway& sway) {
        const float distance = (sway.GetObject().Position().z - path.origin.z) / path.direction.z;
        const Vec3 crossing = path.origin + path.direction * distance -
                              WorldRight * sway.TravelIn(distance / speed + TouchDelay);
        meets |= glm::distance(sway.GetObject().Get<Collider>()->ClosestPoint(crossing), crossing) <
                 BallRadius + 0.3f;
    });
    return meets;
}

// Two rays, one above and one below the path, stand in for the ball's thickness. Posts tagged
// Holder do not block, since they are targets themselves.
bool MeetsPlatform(const Physics& physics, const Ray& path, float distance) {
    return std::ranges::any_of(std::array{-WorldUp, WorldUp}, [&](Vec3 side) {
        const auto hit = physics.Raycast({path.origin + side * Clearance, path.direction}, distance,
                                         LayerBit(Layers::Stage));
        return hit && hit->collider->GetObject().tag != Tags::Holder;
    });
}

/// The ball's path after a touch on `point`, if that takes it to `target`. The cannon is not at the camera,
/// so what the finger covers is not always what the ball hits.
std::optional<Ray> PathTo(App& app, const ShootController& shooter, Vec3 point, Vec3 target) {
    const Physics& physics = app.Shared<Physics>();
    const Vec2 pixel = shooter.cam->WorldToScreen(point);
    // A point off the screen cannot be touched. On a screen 1080 wide, pixels 0 to 1079 pass.
    if (pixel != glm::clamp(pixel, Vec2(0), app.screenSize - 1.0f)) return std::nullopt;
    const auto touched = physics.Raycast(shooter.cam->ScreenToRay(pixel), 200, ~shooter.ignoredLayers);
    if (!touched) return std::nullopt;

    const Vec3 muzzle = shooter.spawnPoint->Position();
    const Ray path{muzzle, Direction(touched->point - muzzle)};
    // The platform check ends 0.8 before the target, so that the stage close around it does not
    // rule the shot out.
    if (DistanceFrom(path, target) > LargestMiss || MeetsShield(app, path, shooter.bulletSpeed) ||
        MeetsPlatform(physics, path, glm::distance(muzzle, target) - 0.8f))
        return std::nullopt;
    return path;
}

/// Cubes near the path are swept away; those stacked over the target may come down after them.
float Promise(const std::vector<Mark>& cubes, const Ray& path, Vec3 target) {
    // A miss of 0.2 costs 0.06. A cube within 0.75 of the path adds 1; otherwise, one not much
    // below the target adds up to 0.35, fading to nothing 2 units to the side. Two swept cubes and
    // one stacked 1 unit aside make 2 - 0.06 + 0.175 = 2.115.
    float promise = -0.3f * DistanceFrom(path, target);
    for (const Mark& cube : cubes) {
        const Vec3 offset = cube.position - target;
        const float aside = DistanceFrom(path, cube.position);
        if (aside < 0.75f)
            promise += 1;
        else if (offset.y > -0.5f)
            promise += 0.35f * std::max(0.0f, 1 - std::hypot(offset.x, offset.z) / 2);
    }
    return promise;
}

} // namespace

std::optional<Vec3> ChooseTarget(App& app) {
    const auto* shooter = app.scene.Find<ShootController>();
    if (!shooter) return std::nullopt;

    const std::vector<Mark> cubes = StandingCubes(app);
    std::vector<Mark> marks = cubes;
    for (const Object* post : app.scene.FindTagged(Tags::Holder))
        marks.push_back({post->Position(), Vec3(0)});

    std::optional<Vec3> best;
    float bestPromise = 0;
    for (const Mark& mark : marks) {
        // Cubes already falling faster than this need no shot.
        if (mark.velocity.y < -RestingSpeed) continue;
        const float flight =
            glm::distance(mark.position, shooter->spawnPoint->Position()) / shooter->bulletSpeed;
        // At a distance of 10 and a ball speed of 20, the mark is led by 0.5 + 0.03 seconds of its
        // present velocity.
        const Vec3 target = mark.position + mark.velocity * (flight + TouchDelay);
        for (const Vec3 nudge :
             {Vec3(0, 0, -0.45f), Vec3(-0.42f, 0, -0.45f), Vec3(0.42f, 0, -0.45f), Vec3(0, 0.35f, -0.45f)}) {
            const auto path = PathTo(app, *shooter, target + nudge, target);
            const float promise = path ? Promise(cubes, *path, target) : 0;
            // The margin keeps the earlier candidate on a near tie. Unreachable points score 0 and
            // so cannot win.
            if (promise <= bestPromise + 0.01f) continue;
            bestPromise = promise;
            best = target + nudge;
        }
    }
    return best;
}

bool IsSettled(App& app) {
    // On a spinning stage cubes may move at up to 2.5 in total, but their vertical speed must
    // still stay below 0.25. With no cubes left the answer is true.
    const float carried = app.scene.Find<Spin>() ? 2 : 0;
    return std::ranges::all_of(StandingCubes(app), [carried](const Mark& cube) {
        return std::abs(cube.velocity.y) < RestingSpeed / 2 &&
               glm::length(cube.velocity) < RestingSpeed + carried;
    });
}

} // namespace Vantor::Playtest
