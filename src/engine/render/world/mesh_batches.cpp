#include "engine/render/world/mesh_batches.h"

namespace Vantor {
namespace {

/// Bodies at rest still tremble in the last digits of their placements, and a change this small would not
/// move a pixel, so it is not uploaded. Each placement is held to what was, so the error never grows.
constexpr float Hair = 1e-4f;

} // namespace

bool MeshBatches::Instance::LooksLike(const Instance& other) const {
    for (int row = 0; row < 3; ++row)
        if (glm::any(glm::greaterThan(glm::abs(rows[row] - other.rows[row]), Vec4{Hair}))) return false;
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

MeshBatches::Batch::Batch(std::uint64_t number, std::shared_ptr<const Mesh> shape, Shading kind,
                          const Mesh* casterMesh)
    : id(number), mesh(std::move(shape)), shading(kind), drawn(*mesh, instanceBuffer) {
    if (casterMesh) caster.emplace(*casterMesh, instanceBuffer);
}

bool MeshBatches::Batch::Takes(Shading kind, Motion motion) const {
    return shading == kind && !instances.empty() &&
           (motion == Motion::Any || hasMoved == (motion == Motion::Moved));
}

void MeshBatches::Batch::Draw(const Shape& shape) const {
    shape.inputs.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

void MeshBatches::Clear() {
    _batches.remove_if([this](const Batch& batch) {
        return batch.instances.empty() &&
               batch.mesh.use_count() == std::ranges::count(_batches, batch.mesh, &Batch::mesh);
    });
    for (Batch& batch : _batches) batch.instances.clear();
}

void MeshBatches::Add(const MeshView& view, const Mat4& matrix) {
    if (!view.mesh) return;
    const Material& material = view.material;
    auto batch = std::ranges::find_if(_batches, [&](const Batch& candidate) {
        return candidate.mesh == view.mesh && candidate.shading == material.shading;
    });
    if (batch == _batches.end())
        batch = _batches.emplace(batch, ++_batchesMade, view.mesh, material.shading, view.caster.get());

    const Mat4 rows = glm::transpose(matrix);
    batch->instances.push_back({{rows[0], rows[1], rows[2]},
                                {Vec3(material.color), material.gloss},
                                {view.stretch, material.glow},
                                static_cast<float>(material.decal)});
}

void MeshBatches::Upload(Vec3 eye) {
    _haveCastersChanged = false;
    for (Batch& batch : _batches) {
        batch.hasMoved = !std::ranges::equal(batch.instances, batch.uploaded, &Instance::LooksLike);
        if (!batch.hasMoved) continue;
        batch.uploaded = batch.instances;
        _haveCastersChanged |= batch.shading == Shading::Toy;
        _sorted = batch.instances;
        std::ranges::sort(_sorted, {}, [eye](const Instance& instance) {
            return SquaredLength(Vec3{instance.rows[0].w, instance.rows[1].w, instance.rows[2].w} - eye);
        });
        batch.instanceBuffer.Upload(_sorted, GL_STREAM_DRAW);
    }
}

std::vector<std::uint64_t> MeshBatches::Still(Shading shading) const {
    std::vector<std::uint64_t> still;
    for (const Batch& batch : _batches)
        if (batch.Takes(shading, Motion::Still)) still.push_back(batch.id);
    return still;
}

int MeshBatches::Draw(Shading shading, Motion motion) const {
    int drawCalls = 0;
    for (const Batch& batch : _batches) {
        if (!batch.Takes(shading, motion)) continue;
        batch.Draw(batch.drawn);
        ++drawCalls;
    }
    return drawCalls;
}

int MeshBatches::DrawCasters(Motion motion) const {
    int drawCalls = 0;
    for (const Batch& batch : _batches) {
        if (!batch.Takes(Shading::Toy, motion)) continue;
        batch.Draw(batch.caster ? *batch.caster : batch.drawn);
        ++drawCalls;
    }
    return drawCalls;
}

} // namespace Vantor
