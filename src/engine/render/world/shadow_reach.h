#pragma once

#include "engine/render/world/mesh_batches.h"

#include <span>

namespace Vantor {

/// A rectangle on the map of shadows, which is also a plan of the ground.
struct MapArea {
    Vec2 low, high;

    bool Overlaps(const MapArea& other) const;
    bool operator==(const MapArea&) const = default;
};

/// Where on the map the toys that move may cast shadows. Each area is a little larger than its toy, as the
/// map is read between texels, and blurred for the ground.
std::vector<MapArea> MovingShadows(std::span<const MeshBatches::BatchState> toys, const Mat4& toShadow);

/// The toys that stand still out of reach of the shadows, where they read the map.
std::vector<std::uint64_t> OutOfReach(std::span<const MeshBatches::BatchState> toys,
                                      std::span<const MapArea> shadows, const Mat4& toShadow);

/// The pixels round where the shadows fall on ground between heights `low` and `high`, as the corner nearest
/// the bottom left and the size; the whole screen if any of that ground lies behind the eye.
glm::ivec4 OnScreen(std::span<const MapArea> shadows, float low, float high, const Mat4& toShadow,
                    const Mat4& viewProjection, glm::ivec2 screenSize);

} // namespace Vantor
