/*
 * Gathers mesh views into instanced draw calls, and uploads only what has changed. A frame goes
 * through Clear, then Add for its views, then Upload; after that Draw, DrawCasters, Batches and
 * Still read the result. A batch stands for one combination of mesh, caster and shading, and lives
 * on between frames so that Upload can compare its new instances with those on the GPU. That
 * comparison sets hasMoved, and the bounds, the instance buffer and the flag for changed casters
 * are renewed only when it finds a difference.
 */
#include "engine/render/world/mesh_batches.h"

#include <array>
#include <limits>

namespace Vantor {
namespace {

/// Bodies at rest still tremble in the last digits of their placements. A change this small in the world
/// matrix is far below a pixel for anything of a toy's size, so it is not uploaded; each placement is held to
/// the one uploaded, so the error never grows.
constexpr float StillTolerance = 1e-4f;

// Widens the bounds it is given. They start inside out, with low at the largest float and high at
// its negative, so the first vertex sets both.
void Enlarge(Vec3& low, Vec3& high, const Mesh& mesh) {
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
}

/// Whether the box lies wholly beyond one side of the view.
bool IsOutOfView(Vec3 low, Vec3 high, const Mat4& viewProjection) {
    // For each side (left, right, below, above, near and far), whether every corner is beyond it so far.
    std::array<bool, 6> isBeyond{true, true, true, true, true, true};
    // A point is in view while x, y and z lie between -w and w. The box is out only if all eight
    // corners are beyond the same side; one that passes a corner of the view diagonally may be
    // kept, which costs some drawing but loses nothing.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = viewProjection * Vec4(BoxCorner(low, high, corner), 1);
        for (int axis = 0; axis < 3; ++axis) {
            isBeyond[2 * axis] = isBeyond[2 * axis] && clip[axis] < -clip.w;
            isBeyond[2 * axis + 1] = isBeyond[2 * axis + 1] && clip[axis] > clip.w;
        }
    }
    return std::ranges::any_of(isBeyond, std::identity{});
}

} // namespace

bool MeshBatches::Instance::LooksLike(const Instance& other) const {
    for (int row = 0; row < 3; ++row)
        if (glm::any(glm::greaterThan(glm::abs(rows[row] - other.rows[row]), Vec4{StillTolerance})))
            return false;
    // Only the placement has a tolerance: a shift of 0.00005 still looks alike, but a change in
    // colour, gloss, stretch, glow or decal counts however small.
    return colorAndGloss == other.colorAndGloss && stretchAndGlow == other.stretchAndGlow &&
           decal == other.decal;
}

MeshBatches::Shape::Shape(const Mesh& mesh, const Gl::Buffer& instanceBuffer)
    : indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    using Vertex = Mesh::Vertex;
    inputs.Describe(vertexBuffer, sizeof(Vertex),
                    {{0, 3, offsetof(Vertex, position)},
                     {1, 3, offsetof(Vertex, normal)},
                     {2, 2, offsetof(Vertex, uv)},
                     {3, 4, offsetof(Vertex, color)}});
    // These inputs advance once per instance, not per vertex. The matrix takes locations 4 to 6,
    // one row each, and the offsets must follow the layout of Instance.
    inputs.Describe(instanceBuffer, sizeof(Instance),
                    {{4, 4, offsetof(Instance, rows)},
                     {5, 4, offsetof(Instance, rows) + sizeof(Vec4)},
                     {6, 4, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
                     {7, 4, offsetof(Instance, colorAndGloss)},
                     {8, 4, offsetof(Instance, stretchAndGlow)},
                     {9, 1, offsetof(Instance, decal)}},
                    Gl::VertexArray::Rate::PerInstance);
    vertexBuffer.Upload(mesh.vertices);
    indexBuffer.Upload(mesh.indices);
}

MeshBatches::Batch::Batch(std::uint64_t number, std::shared_ptr<const Mesh> shape,
                          std::shared_ptr<const Mesh> casterShape, Shading kind)
    : id(number), mesh(std::move(shape)), casterMesh(std::move(casterShape)), shading(kind),
      drawn(*mesh, instanceBuffer), meshLow(std::numeric_limits<float>::max()),
      meshHigh(-std::numeric_limits<float>::max()) {
    Enlarge(meshLow, meshHigh, *mesh);
    // The caster reads the same instance buffer, so one upload places both shapes. The bounds take
    // it in too, as it may reach beyond the mesh that it stands for.
    if (casterMesh) {
        caster.emplace(*casterMesh, instanceBuffer);
        Enlarge(meshLow, meshHigh, *casterMesh);
    }
}

bool MeshBatches::Batch::Takes(Shading kind, const Choice& choice) const {
    // An empty batch is passed over, so it costs no draw call and its inverted bounds are not
    // reported.
    if (shading != kind || instances.empty()) return false;
    if (choice.kind == Choice::Kind::All) return true;
    // Both sides are truth values: with Only, the listed batches are taken, and with the other
    // kind those that are not listed.
    return (std::ranges::find(choice.ids, id) != choice.ids.end()) == (choice.kind == Choice::Kind::Only);
}

std::pair<Vec3, Vec3> MeshBatches::Batch::BoundsOf(const Instance& instance) const {
    // Stretching pushes each half of the mesh outwards.
    const Vec3 reach = glm::abs(Vec3(instance.stretchAndGlow)) * 0.5f;
    const Vec3 middle = (meshLow + meshHigh) * 0.5f, half = (meshHigh - meshLow) * 0.5f + reach;
    Vec3 low, high;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row = instance.rows[axis];
        const float at = glm::dot(Vec3(row), middle) + row.w;
        // Absolute values give the reach of the turned box without visiting its corners. For a row
        // (0, -2, 0, 5), a middle of 0 and halves of 1, the centre is 5 and the extent 2, so the
        // axis spans 3 to 7.
        const float extent = glm::dot(glm::abs(Vec3(row)), half);
        low[axis] = at - extent;
        high[axis] = at + extent;
    }
    return {low, high};
}

void MeshBatches::Batch::Enclose() {
    // Inside out, so that the first instance sets both ends. With no instances it stays that way.
    low = Vec3{std::numeric_limits<float>::max()};
    high = -low;
    for (const Instance& instance : instances) {
        const auto [instanceLow, instanceHigh] = BoundsOf(instance);
        low = glm::min(low, instanceLow);
        high = glm::max(high, instanceHigh);
    }
}

void MeshBatches::Batch::Draw(const Shape& shape) const {
    shape.inputs.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

void MeshBatches::Clear() {
    // A batch whose mesh or caster is held by no view can never be filled again.
    const auto isLeft = [this](const std::shared_ptr<const Mesh>& shape,
                               std::shared_ptr<const Mesh> Batch::*member) {
        // True when the batches themselves hold the only references. A mesh in two batches that
        // one view still holds has a count of 3 against 2, so it stays. A missing caster does not
        // count as left.
        return shape && shape.use_count() == std::ranges::count(_batches, shape, member);
    };
    // The instances are still those of the last frame here. A batch that loses its views therefore
    // passes through Upload empty once, which reports the change, before it can be removed.
    _batches.remove_if([&](const Batch& batch) {
        return batch.instances.empty() &&
               (isLeft(batch.mesh, &Batch::mesh) || isLeft(batch.casterMesh, &Batch::casterMesh));
    });
    // The `uploaded` copies are kept, since Upload compares against them.
    for (Batch& batch : _batches) batch.instances.clear();
}

void MeshBatches::Add(const MeshView& view, const Mat4& matrix) {
    if (!view.mesh) return;
    const Material& material = view.material;
    auto batch = std::ranges::find_if(_batches, [&](const Batch& candidate) {
        return candidate.mesh == view.mesh && candidate.casterMesh == view.caster &&
               candidate.shading == material.shading;
    });
    // Numbers go up and are not handed out again, so an id remembered from an earlier frame cannot
    // come to mean a newer batch.
    if (batch == _batches.end())
        batch = _batches.emplace(batch, ++_batchesMade, view.mesh, view.caster, material.shading);

    // glm stores columns, so the matrix is transposed to get at its rows. The fourth is left out,
    // being (0, 0, 0, 1) for a placement, and the w of the other three holds the position.
    const Mat4 rows = glm::transpose(matrix);
    batch->instances.push_back({{rows[0], rows[1], rows[2]},
                                {Vec3(material.color), material.gloss},
                                {view.stretch, material.glow},
                                static_cast<float>(material.decal)});
}

void MeshBatches::Upload(Vec3 eye, const Mat4& viewProjection) {
    _haveCastersChanged = false;
    for (Batch& batch : _batches) {
        // What casts no shadow is only drawn where it can be seen.
        if (batch.shading != Shading::Toy)
            std::erase_if(batch.instances, [&](const Instance& instance) {
                const auto [low, high] = batch.BoundsOf(instance);
                return IsOutOfView(low, high, viewProjection);
            });
        // Compares in the order of Add, before any sorting, so the same views added in another
        // order count as moved. So does an instance that enters or leaves the view, where those
        // out of view are erased.
        batch.hasMoved = !std::ranges::equal(batch.instances, batch.uploaded, &Instance::LooksLike);
        // The buffer keeps its old order here, even if the eye has moved.
        if (!batch.hasMoved) continue;
        batch.uploaded = batch.instances;
        batch.Enclose();
        // This includes a batch that has just become empty, whose shadow has to go.
        _haveCastersChanged |= batch.shading == Shading::Toy;
        _sorted = batch.instances;
        // Nearest first, so that the depth test can reject what is hidden before it is shaded. The
        // copy is sorted, because `uploaded` must keep the order of Add.
        std::ranges::sort(_sorted, {}, [eye](const Instance& instance) {
            return SquaredLength(Vec3{instance.rows[0].w, instance.rows[1].w, instance.rows[2].w} - eye);
        });
        batch.instanceBuffer.Upload(_sorted, GL_STREAM_DRAW);
    }
}

// The states are copies and describe the latest Upload; the next one may change them.
std::vector<MeshBatches::BatchState> MeshBatches::Batches(Shading shading) const {
    std::vector<BatchState> batches;
    for (const Batch& batch : _batches)
        if (batch.Takes(shading, {})) batches.push_back({batch.id, batch.hasMoved, batch.low, batch.high});
    return batches;
}

// Lists the batches whose instance buffers the latest Upload left alone, by the ids that a Choice
// takes.
std::vector<std::uint64_t> MeshBatches::Still(Shading shading) const {
    std::vector<std::uint64_t> still;
    for (const Batch& batch : _batches)
        if (batch.Takes(shading, {}) && !batch.hasMoved) still.push_back(batch.id);
    return still;
}

int MeshBatches::Draw(Shading shading, Choice choice) const {
    int drawCalls = 0;
    for (const Batch& batch : _batches) {
        if (!batch.Takes(shading, choice)) continue;
        batch.Draw(batch.drawn);
        ++drawCalls;
    }
    return drawCalls;
}

int MeshBatches::DrawCasters(Choice choice) const {
    int drawCalls = 0;
    for (const Batch& batch : _batches) {
        // Toy is the one shading that casts shadows, and for that reason Upload does not erase its
        // instances when they are out of view.
        if (!batch.Takes(Shading::Toy, choice)) continue;
        batch.Draw(batch.caster ? *batch.caster : batch.drawn);
        ++drawCalls;
    }
    return drawCalls;
}

} // namespace Vantor
