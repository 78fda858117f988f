#pragma once

#include "core/math.h"

#include <cstdint>
#include <vector>

namespace Vantor {

/// Where a part goes in a larger mesh.
struct PartPose {
    Vec3 at{0};
    Vec3 degrees{0};
    Vec3 scale{1};
};

/// Triangles with a colour at each corner. For a triangle a, b, c the outside is along (b - a) x (c - a).
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv{0}; ///< In the material's decal, from its top left.
        Color color{1};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Copies `part` in, with its colours multiplied by `tint`. Scales must be positive.
    Mesh& Add(const Mesh& part, Color tint, const PartPose& placement = {});

    /// Joins `columns` x `rows` vertices, stored row by row from `first`, into a sheet of triangles.
    void Stitch(std::size_t first, std::size_t columns, std::size_t rows);

    /// Joins three vertices, facing the way that their normals do. A triangle with no area is dropped.
    void Join(std::size_t a, std::size_t b, std::size_t c);
};

} // namespace Vantor
