#include "engine/render/world/mesh_batches.h"

namespace Vantor {

MeshBatches::Batch::Batch(std::shared_ptr<const Mesh> shape, Shading kind)
    : mesh(std::move(shape)), shading(kind) {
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
    vertexBuffer.Upload(mesh->vertices);
    indexBuffer.Upload(mesh->indices);
}

void MeshBatches::Clear() {
    _batches.remove_if([this](const Batch& batch) {
        return batch.instances.empty() &&
               batch.mesh.use_count() == std::ranges::count(_batches, batch.mesh, &Batch::mesh);
    });
    for (Batch& batch : _batches) {
        batch.lastFrame.swap(batch.instances);
        batch.instances.clear();
    }
}

void MeshBatches::Add(const MeshView& view, const Mat4& matrix) {
    if (!view.mesh) return;
    const Material& material = view.material;
    auto batch = std::ranges::find_if(_batches, [&](const Batch& candidate) {
        return candidate.mesh == view.mesh && candidate.shading == material.shading;
    });
    if (batch == _batches.end()) batch = _batches.emplace(batch, view.mesh, material.shading);

    const Mat4 rows = glm::transpose(matrix);
    batch->instances.push_back({{rows[0], rows[1], rows[2]},
                                {Vec3(material.color), material.gloss},
                                {view.stretch, material.glow},
                                static_cast<float>(material.decal)});
}

void MeshBatches::Upload(Vec3 eye) {
    _haveCastersChanged = false;
    for (Batch& batch : _batches) {
        if (batch.instances == batch.lastFrame) continue;
        _haveCastersChanged |= batch.shading == Shading::Toy;
        _sorted = batch.instances;
        std::ranges::sort(_sorted, {}, [eye](const Instance& instance) {
            return SquaredLength(Vec3{instance.rows[0].w, instance.rows[1].w, instance.rows[2].w} - eye);
        });
        batch.instanceBuffer.Upload(_sorted, GL_STREAM_DRAW);
    }
}

int MeshBatches::Draw(Shading shading) const {
    int drawCalls = 0;
    for (const Batch& batch : _batches) {
        if (batch.shading != shading || batch.instances.empty()) continue;
        batch.inputs.Bind();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()),
                                GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.instances.size()));
        ++drawCalls;
    }
    return drawCalls;
}

} // namespace Vantor
