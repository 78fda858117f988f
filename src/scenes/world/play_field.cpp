#include "scenes/world/play_field.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/cubes/tags.h"
#include "game/shooting/shoot_controller.h"
#include "scenes/world/layers.h"
#include "scenes/world/level_builder.h"
#include "scenes/world/shot_templates.h"

namespace Vantor {
namespace {

constexpr float CameraPitch = 12;
// A grenade rises above the line of aim, by more than a cube at 10 ahead of the cannon, and comes back down
// to it at about 20. The cannon stands 7 ahead of the camera, so from here a grenade aimed at the top of a
// small level still strikes it.
constexpr float NearestCamera = 24;

// The part of the portrait view that a level may fill, from -1 to 1: above the cannon, below the top bar.
constexpr float ViewBottom = -0.3f, ViewTop = 0.68f, ViewSide = 0.88f;

// The cannon travels with the camera, so it looks the same in every level. These are measured from there.
constexpr Vec3 CannonPlace{0, -4.1f, 7};
constexpr float CannonScale = 0.62f;

/// The camera position from which the level just fits the view.
Vec3 Viewpoint(const Camera& camera, const Block& level) {
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
    const auto slopeAt = [&](float y) {
        return std::tan(std::atan(y * halfHeight) - glm::radians(CameraPitch));
    };
    const float toFitHeight = level.High().y / (slopeAt(ViewTop) - slopeAt(ViewBottom));
    const float toFitWidth = level.size.x / 2 / (halfHeight * Camera::PortraitAspect * ViewSide);
    const float distance = std::max({NearestCamera, toFitHeight, toFitWidth});
    return {level.centre.x, -slopeAt(ViewBottom) * distance, level.Low().z - distance};
}

void SetUpLayers(Physics& physics) {
    using namespace Layers;
    for (const int layer : {Ground, Cube, Stage, Shield, Shot, Debris})
        physics.SetLayersCollide(Backdrop, layer, false);
    for (const int layer : {Cube, Shield, Shot, Debris}) physics.SetLayersCollide(Debris, layer, false);
    // The balls of a volley start inside one another.
    physics.SetLayersCollide(Shot, Shot, false);
    physics.SetLayersCollide(Shield, Cube, false);
}

void AddGroundAndBackdrop(Scene& scene) {
    Object& ground = scene.Create("Ground");
    ground.tag = Tags::Ground;
    ground.layer = Layers::Ground;
    ground.Add<Collider>(GroundShape{}).bounciness = 0.6f;

    // Without it, a touch on the sky would fire nothing.
    Object& backdrop = scene.Create("Backdrop");
    backdrop.layer = Layers::Backdrop;
    backdrop.localPosition = {0, 0, 9};
    backdrop.Add<Collider>(BoxShape{{400, 200, 2}});
}

Object& AddPoint(Object& parent, const char* name, Vec3 position) {
    Object& point = parent.AddChild(name);
    point.localPosition = position;
    return point;
}

ShootController& AddCannon(Object& holder, Camera& camera) {
    Object& cannon = holder.AddChild("Cannon");
    cannon.localScale = Vec3(CannonScale);
    const Looks::CannonParts parts = Looks::Cannon(cannon);
    Looks::Turret(cannon);

    auto& shooter = holder.Add<ShootController>();
    shooter.cam = camera;
    shooter.ignoredLayers = LayerBit(Layers::Shot) | LayerBit(Layers::Debris);
    shooter.gun = parts.gun;
    shooter.spawnPoint = parts.spawnPoint;
    shooter.shootfx = parts.muzzleFlash;
    shooter.GunAnimator = parts.animator;
    shooter.gunAudiosource = holder.Add<AudioSource>("shot");
    shooter.bulletPrefab = BuildBall;
    shooter.grenadePrefab = BuildGrenade;
    return shooter;
}

LevelTemplate TemplateOf(const LevelPlan& plan, Handle<Camera> camera, Handle<ShootController> shooter) {
    return {plan.difficulty, [plan, camera, shooter](Object& root) {
                shooter->ClearShots();
                camera->GetObject().Parent()->localPosition = Viewpoint(*camera, BoundsOf(plan));
                BuildLevel(root, plan);
            }};
}

} // namespace

PlayField BuildPlayField(App& app) {
    Scene& scene = app.scene;
    SetUpLayers(app.Shared<Physics>());
    AddGroundAndBackdrop(scene);

    Object& rig = scene.Create("CameraRig");
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.GetObject().localRotation = EulerRotation({CameraPitch, 0, 0});
    rig.localPosition = Viewpoint(camera, {});

    PlayField field;
    field.gameplayObject = AddPoint(rig, "gameplayObject", CannonPlace);
    ShootController& shooter = AddCannon(*field.gameplayObject, camera);
    field.rocketPrefab = BuildRocket;
    field.rocketSpawnPoint = AddPoint(rig, "rocketSpawnPoint", CannonPlace + Vec3{0, -0.4f, 1});
    field.rocketConvergePoint = AddPoint(rig, "rocketConvergePoint", CannonPlace + Vec3{0, 2, 3});
    field.cubeLayer = LayerBit(Layers::Cube);

    field.backgrounds.push_back(Looks::Landscape(scene.Create("Landscape")));
    field.menuDiorama = scene.Create("MenuDiorama");
    field.menuDiorama->Hide();
    Looks::MenuDiorama(*field.menuDiorama);

    field.levelSpawnPoint = scene.Create("levelSpawnPoint");
    for (const LevelPlan& plan : LoadLevels(app.assetDir / "levels"))
        field.levels.push_back(TemplateOf(plan, camera, shooter));
    return field;
}

} // namespace Vantor
