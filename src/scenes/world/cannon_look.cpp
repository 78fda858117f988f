/*
 * Builds the cannon and a round turret top from simple solids, each part once in detail for the
 * eye and once plainer for its shadow. `PartMesh` turns the `isCaster` flag into separate
 * functions without arguments, since `SharedMesh` keeps one mesh per such function. `Cannon` nests
 * the barrel in the carriage, so the barrel rides along with the carriage's recoil, while the
 * spawn point hangs on the gun beside them. The "Shoot" state poses both parts from progress
 * alone, starting from their rest pose, so repeated shots cannot add up to a drift.
 */
#include "engine/tween/ease.h"
#include "scenes/world/dressing.h"

namespace Vantor::Looks {
namespace {

using namespace Palette;

constexpr Vec3 Pivot{0, 1.05f, -0.1f};
constexpr float WheelRadius = 0.62f;

/// Along +Z from the pivot, with the muzzle at 1.44. Its shadow needs neither trim nor smooth curves.
Mesh Barrel(bool isCaster) {
    const int sides = isCaster ? 10 : 24;
    Mesh upright;
    // Pairs of radius and height. The barrel is built standing along Y and laid along +Z only in
    // the last line, so the offsets until then are in upright space.
    upright.Add(Shapes::Lathe({{0, -1},
                               {0.2f, -0.97f},
                               {0.38f, -0.86f},
                               {0.5f, -0.7f},
                               {0.56f, -0.48f},
                               {0.55f, -0.2f},
                               {0.41f, 1.3f}},
                              sides),
                Rgb(0x3C92F5));
    for (const auto [radius, height, bevel, y] :
         {std::array{0.6f, 0.17f, 0.045f, -0.3f}, std::array{0.5f, 0.14f, 0.04f, 0.78f},
          std::array{0.55f, 0.26f, 0.08f, 1.31f}})
        upright.Add(Shapes::Cylinder(radius, height, isCaster ? 0 : bevel, sides), Sun, {{0, y, 0}});
    // The dark disc lies 0.005 beyond the last band, whose front is at 1.31 + 0.26 / 2 = 1.44;
    // level with it, the two would flicker. The star follows the taper: the radius falls by 0.14
    // over 1.5, about 5.3 degrees, hence 84.7 rather than 90. Its -Z side becomes the top once the
    // barrel is laid down.
    if (!isCaster)
        upright.Add(Shapes::Disc(0.38f, sides), Ink, {{0, 1.445f, 0}})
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
    // Four bars across the whole wheel make eight spokes. Each reaches 0.496 from the centre, past
    // the rim's inner radius of 0.45, so its ends are buried in the rim.
    for (const float turn : {0.0f, 45.0f, 90.0f, 135.0f})
        wheel.Add(Shapes::Box({R * 1.6f, 0.1f, 0.09f}), Rgb(0xC47C3B), {.degrees = {0, turn, 0}});
    return wheel;
}

Mesh Carriage(bool isCaster) {
    const auto box = [isCaster](Vec3 size, float radius) {
        return isCaster ? Shapes::Box(size) : Shapes::Box(size, radius, 2);
    };
    const Mesh wheel = isCaster ? Shapes::Cylinder(WheelRadius, 0.28f, 0, 10) : WheelMesh();
    Mesh mesh;
    // The axle is as long as the wheels are apart, 2 * 0.85. The beam behind it tips down at the
    // back until its lower edge almost meets y = 0, where the wheels stand.
    mesh.Add(Shapes::Cylinder(0.09f, 1.7f, 0.02f, isCaster ? 4 : 8), Steel, {{0, WheelRadius, 0}, {0, 0, 90}})
        .Add(box({0.62f, 0.26f, 1.5f}, 0.09f), Cherry, {{0, 0.3f, -0.62f}, {-13, 0, 0}});
    for (const float side : {-1.0f, 1.0f})
        mesh.Add(wheel, White, {{side * 0.85f, WheelRadius, 0}, {0, 0, 90}})
            .Add(box({0.2f, 0.9f, 0.85f}, 0.08f), Cherry, {{side * 0.56f, 0.78f, -0.1f}});
    return mesh;
}

Mesh Turret(bool isCaster) {
    constexpr int Merlons = 12;
    constexpr Color Stone = Rgb(0xE6E0F5);
    const int sides = isCaster ? 12 : 32;
    Mesh mesh;
    mesh.Add(Shapes::Disc(1.7f, sides), Timber)
        .Add(Shapes::Cylinder(1.92f, 0.5f, isCaster ? 0 : 0.1f, sides), Stone, {{0, -0.26f, 0}})
        .Add(Shapes::Cylinder(1.8f, 0.3f, isCaster ? 0 : 0.08f, sides), Ocean, {{0, -0.62f, 0}})
        .Add(Shapes::Lathe({{1.62f, -30}, {1.62f, -0.7f}}, sides), Stone);
    if (!isCaster)
        for (const float x : {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f})
            mesh.Add(Shapes::Box({0.03f, 0.01f, 2 * std::sqrt(1.65f * 1.65f - x * x)}), Rgb(0xC47C3B),
                     {{x, 0, 0}});

    const Vec3 merlonSize{0.56f, 0.42f, 0.3f};
    const Mesh merlon = Mesh().Add(isCaster ? Shapes::Box(merlonSize) : Shapes::Box(merlonSize, 0.06f, 1),
                                   Stone, {{0, 0.1f, 1.74f}});
    // The half step puts the merlons at 15, 45, 75 degrees and so on, which leaves a gap, not a
    // merlon, straight ahead along +Z.
    for (int i = 0; i < Merlons; ++i)
        mesh.Add(merlon, White, {.degrees = {0, (static_cast<float>(i) + 0.5f) * 360 / Merlons, 0}});
    return mesh;
}

/// A part's mesh, or with `isCaster` the plainer one that casts its shadow.
template <Mesh (*Part)(bool isCaster), bool IsCaster> Mesh PartMesh() {
    return Part(IsCaster);
}

/// Shows a part that casts the shadow of its plainer self.
template <Mesh (*Part)(bool isCaster)>
MeshView& AddCastingPart(Object& parent, std::string name, const Material& material,
                         const PartPose& placement = {}) {
    return AddPart<PartMesh<Part, false>, PartMesh<Part, true>>(parent, std::move(name), material, placement);
}

/// Snaps from 0 to 1, then settles back with a little overshoot.
float Kick(float progress) {
    // Both halves give 1 at the peak, so the motion has no jump there. OutBack runs past 1 before
    // it ends, which takes the result briefly below 0: the gun slides a little forward of its
    // rest.
    constexpr float Peak = 0.14f;
    return progress < Peak ? Eased(Ease::OutQuad, progress / Peak)
                           : 1 - Eased(Ease::OutBack, (progress - Peak) / (1 - Peak));
}

} // namespace

CannonParts Cannon(Object& object) {
    const Quat aim = LookRotation(CannonMuzzle - Pivot);

    Object& gun = object.AddChild("Gun");
    Object& carriage = AddCastingPart<Carriage>(gun, "Carriage", {}).GetObject();
    Object& barrel = AddCastingPart<Barrel>(carriage, "Barrel", {.gloss = 0.85f}, {Pivot}).GetObject();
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
                                    // Backwards along the barrel's own axis, on top of the
                                    // carriage's slide. At a kick of 0 this and the next two lines
                                    // give exactly the rest pose.
                                    barrel->localPosition = Pivot - aim * WorldForward * 0.22f * kick;
                                    barrel->localRotation = aim * EulerRotation({-6 * kick, 0, 0});
                                    barrel->localScale = 1.0f + Vec3{0.12f, 0.12f, -0.14f} * kick;
                                }};
    return {gun, spawnPoint, AddMuzzleFlash(muzzle), animator};
}

void Turret(Object& object) {
    // `Turret` names two functions here; the template takes a `Mesh (*)(bool)`, which picks the
    // mesh builder above.
    AddCastingPart<Turret>(object, "Turret", {.gloss = 0.2f});
}

} // namespace Vantor::Looks
