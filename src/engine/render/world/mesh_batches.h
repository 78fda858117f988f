#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh_view.h"

#include <list>
#include <optional>
#include <span>

namespace Vantor {

/// Which batches of a shading a draw takes, by their numbers.
struct BatchChoice {
    enum class Kind { All, Only, AllBut };

    Kind kind = Kind::All;
    std::span<const std::uint64_t> ids;
};

/// A frame's mesh views, gathered into one instanced draw for each mesh, shadow caster and shading.
class MeshBatches {
public:
    using Choice = BatchChoice;

    /// A batch as the last upload left it: by a number of its own that no later batch is given, whether
    /// the upload changed it, and a box in the world round everything in it and its shadow caster.
    struct BatchState {
        std::uint64_t id;
        bool hasMoved;
        Vec3 low, high;
    };

    /// Starts a frame, and frees the meshes that nothing else refers to any more.
    void Clear();
    void Add(const MeshView& view, const Mat4& matrix);

    /// Sends what has changed, nearest to `eye` first so that hidden pixels are never lit. What casts no
    /// shadow is left out where `viewProjection` cannot see it.
    void Upload(Vec3 eye, const Mat4& viewProjection);

    /// Whether the last upload changed anything that casts a shadow.
    bool HaveCastersChanged() const { return _haveCastersChanged; }

    /// The batches of a shading that hold anything.
    std::vector<BatchState> Batches(Shading shading) const;

    /// The numbers of those that the last upload left as they were.
    std::vector<std::uint64_t> Still(Shading shading) const;

    /// With the program in use. Gives the number of draw calls.
    int Draw(Shading shading, Choice choice = {}) const;

    /// Draws the shapes that cast the shadows of what is shaded as a toy, with only their positions and
    /// placements, and gives the number of draw calls.
    int DrawCasters(Choice choice = {}) const;

private:
    struct Instance {
        Vec4 rows[3]; // of the world matrix
        Vec4 colorAndGloss;
        Vec4 stretchAndGlow;
        float decal;

        bool LooksLike(const Instance& other) const;
    };

    /// A mesh in its buffers, with inputs that take each instance from a shared buffer.
    struct Shape {
        Shape(const Mesh& mesh, const Gl::Buffer& instanceBuffer);

        GLsizei indexCount;
        Gl::VertexArray inputs;
        Gl::Buffer vertexBuffer, indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    };

    struct Batch {
        Batch(std::uint64_t number, std::shared_ptr<const Mesh> shape,
              std::shared_ptr<const Mesh> casterShape, Shading kind);

        std::uint64_t id;
        std::shared_ptr<const Mesh> mesh, casterMesh;
        Shading shading;
        bool hasMoved = true;
        Gl::Buffer instanceBuffer;
        Shape drawn;
        std::optional<Shape> caster;
        Vec3 meshLow, meshHigh; // round both shapes
        Vec3 low{0}, high{0};   // round the instances in the buffer
        // In the order that they were added: this frame's, and those in the buffer, which may differ by a
        // hair.
        std::vector<Instance> instances, uploaded;

        bool Takes(Shading kind, const Choice& choice) const;
        /// The box in the world round an instance.
        std::pair<Vec3, Vec3> BoundsOf(const Instance& instance) const;
        void Enclose();
        void Draw(const Shape& shape) const;
    };

    std::list<Batch> _batches;
    std::uint64_t _batchesMade = 0;
    std::vector<Instance> _sorted;
    bool _haveCastersChanged = false;
};

} // namespace Vantor
