#include "engine/tween/ease.h"
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

constexpr Vec3 Pivot{0, 1.05f, -0.1f};
constexpr float WheelRadius = 0.62f;

/// Along +Z from the pivot, with the muzzle at 1.44.
Mesh BarrelMesh() {
    constexpr int Sides = 24;
    Mesh upright;
    upright
        .Add(Shapes::Lathe({{0, -1},
                            {0.2f, -0.97f},
                            {0.38f, -0.86f},
                            {0.5f, -0.7f},
                            {0.56f, -0.48f},
                            {0.55f, -0.2f},
                            {0.41f, 1.3f}},
                           Sides),
             Rgb(0x3C92F5))
        .Add(Shapes::Cylinder(0.6f, 0.17f, 0.045f, Sides), Sun, {{0, -0.3f, 0}})
        .Add(Shapes::Cylinder(0.5f, 0.14f, 0.04f, Sides), Sun, {{0, 0.78f, 0}})
        .Add(Shapes::Cylinder(0.55f, 0.26f, 0.08f, Sides), Sun, {{0, 1.31f, 0}})
        .Add(Shapes::Disc(0.38f, Sides), Ink, {{0, 1.445f, 0}})
        .Add(Shapes::Cylinder(0.2f, 0.08f, 0.03f, 14), Sun, {{0, -0.99f, 0}})
        .Add(Shapes::Sphere(0.16f, 14), Sun, {{0, -1.14f, 0}})
        .Add(StarMesh(), White, {{0, 0.25f, -0.515f}, {-84.7f, 0, 0}, Vec3{0.24f}});
    return Mesh().Add(upright, White, {.degrees = {90, 0, 0}});
}

/// Lying flat.
Mesh WheelMesh() {
    Mesh wheel;
    constexpr float R = WheelRadius;
    wheel
        .Add(Shapes::Lathe({{R - 0.17f, -0.13f},
                            {R - 0.05f, -0.14f},
                            {R, -0.09f},
                            {R, 0.09f},
                            {R - 0.05f, 0.14f},
                            {R - 0.17f, 0.13f},
                            {R - 0.17f, -0.13f}},
                           22),
             Timber)
        .Add(Shapes::Cylinder(0.18f, 0.38f, 0.06f, 12), Sun);
    for (const float turn : {0.0f, 45.0f, 90.0f, 135.0f})
        wheel.Add(Shapes::Box({R * 1.6f, 0.1f, 0.09f}), Rgb(0xC47C3B), {.degrees = {0, turn, 0}});
    return wheel;
}

Mesh CarriageMesh() {
    Mesh mesh;
    mesh.Add(Shapes::Cylinder(0.09f, 1.7f, 0.02f, 8), Steel, {{0, WheelRadius, 0}, {0, 0, 90}})
        .Add(Shapes::Box({0.62f, 0.26f, 1.5f}, 0.09f, 2), Cherry, {{0, 0.3f, -0.62f}, {-13, 0, 0}});
    for (const float side : {-1.0f, 1.0f})
        mesh.Add(WheelMesh(), White, {{side * 0.85f, WheelRadius, 0}, {0, 0, 90}})
            .Add(Shapes::Box({0.2f, 0.9f, 0.85f}, 0.08f, 2), Cherry, {{side * 0.56f, 0.78f, -0.1f}});
    return mesh;
}

Mesh TurretMesh() {
    constexpr int Sides = 32, Merlons = 12;
    constexpr Color Stone = Rgb(0xE6E0F5);
    Mesh mesh;
    mesh.Add(Shapes::Disc(1.7f, Sides), Timber)
        .Add(Shapes::Cylinder(1.92f, 0.5f, 0.1f, Sides), Stone, {{0, -0.26f, 0}})
        .Add(Shapes::Cylinder(1.8f, 0.3f, 0.08f, Sides), Ocean, {{0, -0.62f, 0}})
        .Add(Shapes::Lathe({{1.62f, -30}, {1.62f, -0.7f}}, Sides), Stone);
    for (const float x : {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f})
        mesh.Add(Shapes::Box({0.03f, 0.01f, 2 * std::sqrt(1.65f * 1.65f - x * x)}), Rgb(0xC47C3B),
                 {{x, 0, 0}});

    const Mesh merlon = Mesh().Add(Shapes::Box({0.56f, 0.42f, 0.3f}, 0.06f, 1), Stone, {{0, 0.1f, 1.74f}});
    for (int i = 0; i < Merlons; ++i)
        mesh.Add(merlon, White, {.degrees = {0, (static_cast<float>(i) + 0.5f) * 360 / Merlons, 0}});
    return mesh;
}

/// Snaps from 0 to 1, then settles back with a little overshoot.
float Kick(float progress) {
    constexpr float Peak = 0.14f;
    return progress < Peak ? Eased(Ease::OutQuad, progress / Peak)
                           : 1 - Eased(Ease::OutBack, (progress - Peak) / (1 - Peak));
}

} // namespace

CannonParts Cannon(Object& object) {
    const Quat aim = LookRotation(CannonMuzzle - Pivot);

    Object& gun = object.AddChild("Gun");
    Object& carriage = AddPart<CarriageMesh>(gun, "Carriage", {}).GetObject();
    Object& barrel = AddPart<BarrelMesh>(carriage, "Barrel", {.gloss = 0.85f}, {Pivot}).GetObject();
    barrel.localRotation = aim;

    // The spawn point stays out of the recoil, so that every ball of a burst starts in the same place.
    Object& spawnPoint = gun.AddChild("SpawnPoint");
    spawnPoint.localPosition = CannonMuzzle;
    Object& muzzle = spawnPoint.AddChild("MuzzleFlash");
    muzzle.localRotation = aim;

    Animator& animator = gun.Add<Animator>();
    animator.states["Shoot"] = {0.36f,
                                [carriage = Handle(carriage), barrel = Handle(barrel), aim](float progress) {
                                    const float kick = Kick(progress);
                                    carriage->localPosition.z = -0.2f * kick;
                                    barrel->localPosition = Pivot - aim * WorldForward * 0.22f * kick;
                                    barrel->localRotation = aim * EulerRotation({-6 * kick, 0, 0});
                                    barrel->localScale = 1.0f + Vec3{0.12f, 0.12f, -0.14f} * kick;
                                }};
    return {gun, spawnPoint, AddMuzzleFlash(muzzle), animator};
}

void Turret(Object& object) {
    AddPart<TurretMesh>(object, "Turret", {.gloss = 0.2f});
}

} // namespace Vantor::Looks
