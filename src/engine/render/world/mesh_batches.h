#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh_view.h"

#include <list>

namespace Vantor {

/// A frame's mesh views, gathered into one instanced draw for each mesh and shading.
class MeshBatches {
public:
    /// Starts a frame, and frees the meshes that nothing else refers to any more.
    void Clear();
    void Add(const MeshView& view, const Mat4& matrix);

    /// Sends what has changed, nearest to `eye` first so that hidden pixels are never lit.
    void Upload(Vec3 eye);

    /// Whether the last upload changed anything that casts a shadow.
    bool HaveCastersChanged() const { return _haveCastersChanged; }

    /// With the program in use. Gives the number of draw calls.
    int Draw(Shading shading) const;

private:
    struct Instance {
        Vec4 rows[3]; // of the world matrix
        Vec4 colorAndGloss;
        Vec4 stretchAndGlow;
        float decal;

        bool operator==(const Instance&) const = default;
    };

    struct Batch {
        Batch(std::shared_ptr<const Mesh> shape, Shading kind);

        std::shared_ptr<const Mesh> mesh;
        Shading shading;
        Gl::VertexArray inputs;
        Gl::Buffer vertexBuffer, indexBuffer{GL_ELEMENT_ARRAY_BUFFER}, instanceBuffer;
        std::vector<Instance> instances, lastFrame; // in the order that they were added
    };

    std::list<Batch> _batches;
    std::vector<Instance> _sorted;
    bool _haveCastersChanged = false;
};

} // namespace Vantor
