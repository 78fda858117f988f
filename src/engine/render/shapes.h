#pragma once

#include "engine/render/mesh.h"

/// White meshes around the origin, to be coloured and put together with `Mesh::Add`.
namespace Vantor::Shapes {

/// A box with edges rounded by `radius` in `steps` facets, shaded as if smooth; 0 steps leave them sharp.
/// Each face carries the whole decal.
Mesh Box(Vec3 size, float radius = 0, int steps = 0);

/// Turns an outline of (radius, height) points, listed from the bottom up, around the Y axis. A point that is
/// given twice is a sharp edge.
Mesh Lathe(const std::vector<Vec2>& outline, int sides);

Mesh Sphere(float radius, int sides);

/// Upright, with its rims rounded by `bevel`.
Mesh Cylinder(float radius, float height, float bevel, int sides);

/// Flat and facing up. With an `innerRadius`, every second corner is drawn in to make a star.
Mesh Disc(float radius, int corners, float innerRadius = 0);

} // namespace Vantor::Shapes
