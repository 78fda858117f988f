#pragma once

#include "engine/app.h"
#include "engine/render/mesh_view.h"
#include "engine/render/shapes.h"
#include "scenes/world/looks.h"

/// What the files behind looks.h share.
namespace Vantor::Looks {

inline constexpr Color Timber = Rgb(0xE8A960);
inline constexpr Color Steel = Rgb(0x8188B0);

/// The app's one copy of the mesh that `Build` makes, so that all its views are drawn together.
template <Mesh (*Build)()> std::shared_ptr<const Mesh> SharedMesh(App& app) {
    struct Slot {
        std::shared_ptr<const Mesh> mesh = std::make_shared<const Mesh>(Build());
    };
    return app.Shared<Slot>().mesh;
}

/// Shows the shared mesh on the object itself.
template <Mesh (*Build)()> MeshView& Wear(Object& object, const Material& material = {}) {
    return object.Add<MeshView>(SharedMesh<Build>(object.GetApp()), material);
}

/// The same, for a toy whose shadow the shared mesh of `Caster` casts: the same shape with fewer triangles,
/// as the processor draws each shadow every frame.
template <Mesh (*Build)(), Mesh (*Caster)()> MeshView& Wear(Object& object, const Material& material = {}) {
    MeshView& view = Wear<Build>(object, material);
    view.caster = SharedMesh<Caster>(object.GetApp());
    return view;
}

/// A new child, placed.
inline Object& AddPartObject(Object& parent, std::string name, const PartPose& placement) {
    Object& part = parent.AddChild(std::move(name));
    part.localPosition = placement.at;
    part.localRotation = EulerRotation(placement.degrees);
    part.localScale = placement.scale;
    return part;
}

/// Shows the shared mesh on a new child.
template <Mesh (*Build)()>
MeshView& AddPart(Object& parent, std::string name, const Material& material,
                  const PartPose& placement = {}) {
    return Wear<Build>(AddPartObject(parent, std::move(name), placement), material);
}

/// The same, with the shadow of `Caster`.
template <Mesh (*Build)(), Mesh (*Caster)()>
MeshView& AddPart(Object& parent, std::string name, const Material& material,
                  const PartPose& placement = {}) {
    return Wear<Build, Caster>(AddPartObject(parent, std::move(name), placement), material);
}

/// The bevelled cube of edge 1, which is also stretched into every slab, leg and plate.
Mesh BlockMesh();

/// A sharp cube of edge 1, which casts the shadow of every rounded one.
inline Mesh SharpBoxMesh() {
    return Shapes::Box(Vec3{1});
}

/// Shows the bevelled cube, casting a sharp one's shadow.
inline MeshView& AddBlockPart(Object& parent, std::string name, const Material& material,
                              const PartPose& placement = {}) {
    return AddPart<BlockMesh, SharpBoxMesh>(parent, std::move(name), material, placement);
}

/// A flat five-pointed star of radius 1, facing up.
inline Mesh StarMesh() {
    return Shapes::Disc(1, 10, 0.48f);
}

/// Emitters that follow a thing in flight.
void AddBallTrail(Object& ball, float radius);
void AddFuseSparks(Object& fuse);
void AddRocketTrail(Object& nozzle);
ParticleEmitter& AddMuzzleFlash(Object& muzzle);

} // namespace Vantor::Looks
