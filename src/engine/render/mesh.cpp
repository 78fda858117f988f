/*
 * Builds triangle meshes by merging placed parts and by joining grids of vertices. Stitch leaves
 * each triangle to Join, which reads positions and normals, so the vertices must be complete
 * beforehand.
 */
#include "engine/render/mesh.h"

namespace Vantor {

Mesh& Mesh::Add(const Mesh& part, Color tint, const PartPose& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Quat rotation = EulerRotation(placement.degrees);
    // Dividing the normal by the scale keeps it at right angles to a stretched surface, so no
    // component of the scale may be zero.
    for (const Vertex& vertex : part.vertices)
        vertices.push_back({placement.at + rotation * (vertex.position * placement.scale),
                            rotation * glm::normalize(vertex.normal / placement.scale), vertex.uv,
                            vertex.color * tint});
    for (const std::uint32_t index : part.indices) indices.push_back(first + index);
    return *this;
}

void Mesh::Stitch(std::size_t first, std::size_t columns, std::size_t rows) {
    for (std::size_t row = 0; row + 1 < rows; ++row)
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With 3 columns, corner 1 yields the triangles 1, 2, 5 and 1, 5, 4.
            const std::size_t corner = first + row * columns + column;
            Join(corner, corner + 1, corner + columns + 1);
            Join(corner, corner + columns + 1, corner + columns);
        }
}

void Mesh::Join(std::size_t a, std::size_t b, std::size_t c) {
    const Vertex &p = vertices[a], &q = vertices[b], &r = vertices[c];
    const Vec3 facing = glm::cross(q.position - p.position, r.position - p.position);
    // Drops triangles with almost no area, such as those where a row of the grid shrinks to a
    // point.
    if (SquaredLength(facing) < 1e-13f) return;
    // Turns the triangle to agree with its normals, so callers may pass the corners in either
    // order.
    if (glm::dot(facing, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    for (const std::size_t index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

} // namespace Vantor
