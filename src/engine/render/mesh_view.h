#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Vantor {

/// Draws a mesh at its object. All views of one mesh and shading are a single draw call, so share meshes.
class MeshView final : public Component {
public:
    MeshView(std::shared_ptr<const Mesh> shape, const Material& surface)
        : mesh(std::move(shape)), material(surface) {}

    std::shared_ptr<const Mesh> mesh;
    Material material;

    /// A plainer shape that casts the mesh's shadow in its place, or none to let the mesh cast it.
    std::shared_ptr<const Mesh> caster;

    /// Pulls the halves of the mesh this far apart, so that a box grows and its rounded edges do not.
    Vec3 stretch{0};
};

} // namespace Vantor
