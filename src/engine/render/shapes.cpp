/*
 * Builds meshes from formulas. Box lays six flat faces, and for rounded edges adds a patch at each
 * of the eight corners and strips between them, then welds equal vertices. Lathe sweeps an outline
 * around the Y axis into a grid, for which Sphere and Cylinder merely supply outlines, while Disc
 * is a fan around its centre. Normals are given with the vertices, and Join turns its triangles to
 * suit them.
 */
#include "engine/render/shapes.h"

namespace Vantor::Shapes {
namespace {

// A point on the unit circle that starts at (0, 1): a quarter turn gives (1, 0).
Vec2 Around(float turns) {
    return {std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)};
}

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// One of a box's faces, as it is seen from outside.
struct Face {
    Vec3 normal, right, down;
};

constexpr Face Faces[] = {
    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
};

/// A decal is mapped to the flat part of a face, so its clear border runs on over the rounded edges.
void AddFace(Mesh& mesh, const Face& face, Vec3 core, float radius) {
    const std::size_t first = mesh.vertices.size();
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // Each component is 1 or -1, since the three vectors lie on different axes. With a core of
        // 0.4 and a radius of 0.1 the face ends up 0.5 from the centre.
        const Vec3 corner = face.normal + face.right * (uv.x * 2 - 1) + face.down * (uv.y * 2 - 1);
        mesh.vertices.push_back({corner * core + face.normal * radius, face.normal, uv});
    }
    mesh.Stitch(first, 2, 2);
}

/// An eighth of a sphere at one corner, and the edges from there to the corners on the positive side.
void AddCorner(Mesh& mesh, Vec3 corner, Vec3 core, float radius, int steps) {
    const auto add = [&](Vec3 at, Vec3 weights) {
        // The weights are not negative, so the signs of the corner mirror the normal into its
        // octant.
        const Vec3 normal = glm::normalize(weights) * corner;
        mesh.vertices.push_back({at * core + normal * radius, normal});
    };

    std::size_t previousRow = 0;
    // Each row has one vertex more than the last, beginning with a single one along Y, and its
    // weights add up to `steps`. Two steps give rows of 1, 2 and 3 vertices and 4 triangles.
    for (int row = 0; row <= steps; ++row) {
        const std::size_t thisRow = mesh.vertices.size();
        for (int i = 0; i <= row; ++i) {
            add(corner, Vec3(i, steps - row, row - i));
            if (i == 0) continue;
            mesh.Join(thisRow + i - 1, thisRow + i, previousRow + i - 1);
            // Fills the gap between this triangle and the one before it in the row.
            if (i > 1) mesh.Join(previousRow + i - 2, previousRow + i - 1, thisRow + i - 1);
        }
        previousRow = thisRow;
    }

    // An edge is made only from its negative end, so each of the twelve appears once: the corner
    // (-1, -1, -1) makes three and (1, 1, 1) none. The weight along the edge stays 0, which keeps
    // the normals square to it.
    for (int axis = 0; axis < 3; ++axis) {
        if (corner[axis] > 0) continue;
        Vec3 farCorner = corner;
        farCorner[axis] = 1;
        const std::size_t first = mesh.vertices.size();
        for (int i = 0; i <= steps; ++i) {
            Vec3 weights{0};
            weights[(axis + 1) % 3] = static_cast<float>(i);
            weights[(axis + 2) % 3] = static_cast<float>(steps - i);
            add(corner, weights);
            add(farCorner, weights);
        }
        mesh.Stitch(first, 2, steps + 1);
    }
}

/// Shares the vertices that are alike. Cubes are drawn by the hundred, and each vertex has its price.
void Weld(Mesh& mesh) {
    // Compares exactly and leaves out the colour, which is the same throughout a new shape.
    // Vertices that no index uses are dropped.
    std::vector<Mesh::Vertex> kept;
    for (std::uint32_t& index : mesh.indices) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        const auto twin = std::ranges::find_if(kept, [&](const Mesh::Vertex& other) {
            return other.position == vertex.position && other.normal == vertex.normal &&
                   other.uv == vertex.uv;
        });
        // Without a twin this is the size of `kept`, the very place that the vertex is about to
        // take. It must be worked out before push_back, which can invalidate the iterator.
        index = static_cast<std::uint32_t>(twin - kept.begin());
        if (twin == kept.end()) kept.push_back(vertex);
    }
    mesh.vertices = std::move(kept);
}

} // namespace

Mesh Box(Vec3 size, float radius, int steps) {
    Mesh mesh;
    // Half the size of the box that remains inside the rounding. The radius should not exceed half
    // the shortest side, or this turns negative.
    const Vec3 core = size / 2.0f - radius;
    for (const Face& face : Faces) AddFace(mesh, face, core, radius);
    if (steps == 0) return mesh;

    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f}) AddCorner(mesh, {x, y, z}, core, radius, steps);
    Weld(mesh);
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides) {
    Mesh mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 point = outline[i];
        // Adds the directions of the segments before and after the point, so that shading runs
        // smoothly across it. At an end or a doubled point one segment has no length, and the
        // other decides.
        const Vec3 along = Direction({point - outline[i > 0 ? i - 1 : i], 0}) +
                           Direction({outline[std::min(i + 1, outline.size() - 1)] - point, 0});
        // A quarter turn from the outline's direction: going up faces outwards. On the axis the
        // normal is straight down where the outline leaves it and straight up where it returns.
        // The tolerance is for poles whose computed sine is not exactly 0.
        const Vec3 out =
            point.x > 1e-5f ? Direction({along.y, -along.x, 0}) : Vec3{0, along.x > 0 ? -1 : 1, 0};
        // The last column repeats the first, because Stitch does not close the sheet by itself.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 turn = Around(Fraction(side, sides));
            mesh.vertices.push_back(
                {{point.x * turn.x, point.y, point.x * turn.y}, {out.x * turn.x, out.y, out.x * turn.y}});
        }
    }
    mesh.Stitch(0, sides + 1, outline.size());
    return mesh;
}

Mesh Sphere(float radius, int sides) {
    const int rings = (sides + 1) / 2;
    std::vector<Vec2> outline;
    // Counts down because half a turn is the bottom pole, and Lathe wants its outline from the
    // bottom up.
    for (int ring = rings; ring >= 0; --ring) outline.push_back(Around(Fraction(ring, rings) / 2) * radius);
    return Lathe(outline, sides);
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
    // With a bevel the normals blend across the rim. With none, the rim's points coincide in
    // pairs, which Lathe shades as sharp edges.
    const float top = height / 2, inner = radius - bevel;
    return Lathe(
        {{0, -top}, {inner, -top}, {radius, bevel - top}, {radius, top - bevel}, {inner, top}, {0, top}},
        sides);
}

Mesh Disc(float radius, int corners, float innerRadius) {
    Mesh mesh;
    mesh.vertices.push_back({{0, 0, 0}, WorldUp});
    for (int i = 0; i < corners; ++i) {
        // A star needs an even number of corners for its points to alternate all the way round.
        const Vec2 at = Around(Fraction(i, corners)) * (i % 2 && innerRadius > 0 ? innerRadius : radius);
        mesh.vertices.push_back({{at.x, 0, at.y}, WorldUp});
    }
    // The remainder closes the fan: with 5 corners the last triangle joins vertices 5 and 1.
    for (int i = 0; i < corners; ++i) mesh.Join(0, 1 + i, 1 + (i + 1) % corners);
    return mesh;
}

} // namespace Vantor::Shapes
