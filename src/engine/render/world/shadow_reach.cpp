#include "engine/render/world/shadow_reach.h"

#include "engine/render/world/shadows.h"

#include <algorithm>
#include <limits>

namespace Vantor {
namespace {

/// The map is read between texels, and the ground's copy of it is blurred, which reaches this far on it.
constexpr float Blur = 0.01f;

/// With its box grown by `grown` in the world.
MapArea OnShadowMap(const MeshBatches::BatchState& batch, const Mat4& toShadow, float grown = 0) {
    MapArea area{Vec2{std::numeric_limits<float>::max()}, Vec2{-std::numeric_limits<float>::max()}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = BoxCorner(batch.low - grown, batch.high + grown, corner);
        const Vec2 onMap(toShadow * Vec4(point, 1));
        area.low = glm::min(area.low, onMap);
        area.high = glm::max(area.high, onMap);
    }
    return area;
}

} // namespace

bool MapArea::Overlaps(const MapArea& other) const {
    return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
}

std::vector<MapArea> MovingShadows(std::span<const MeshBatches::BatchState> toys, const Mat4& toShadow) {
    std::vector<MapArea> shadows;
    for (const MeshBatches::BatchState& toy : toys) {
        if (!toy.hasMoved) continue;
        // Outside the map nothing is shaded, so only the part on it counts.
        const MapArea area = OnShadowMap(toy, toShadow);
        const MapArea onMap{glm::max(area.low - Blur, Vec2{0}), glm::min(area.high + Blur, Vec2{1})};
        if (glm::all(glm::lessThan(onMap.low, onMap.high))) shadows.push_back(onMap);
    }
    return shadows;
}

std::vector<std::uint64_t> OutOfReach(std::span<const MeshBatches::BatchState> toys,
                                      std::span<const MapArea> shadows, const Mat4& toShadow) {
    std::vector<std::uint64_t> unshaded;
    for (const MeshBatches::BatchState& toy : toys) {
        if (toy.hasMoved) continue;
        const MapArea area = OnShadowMap(toy, toShadow, Shadows::ReadOffset);
        if (std::ranges::none_of(shadows, [&](const MapArea& shadow) { return shadow.Overlaps(area); }))
            unshaded.push_back(toy.id);
    }
    return unshaded;
}

glm::ivec4 OnScreen(std::span<const MapArea> shadows, float low, float high, const Mat4& toShadow,
                    const Mat4& viewProjection, glm::ivec2 screenSize) {
    const glm::ivec4 wholeScreen{0, 0, screenSize};
    if (shadows.empty()) return {};

    // The map's depth depends on height alone, so a point of the map and a height give a point in the world.
    const Mat4 toWorld = glm::inverse(toShadow);
    Vec2 first{std::numeric_limits<float>::max()}, last = -first;
    for (const MapArea& shadow : shadows)
        for (const float height : {low, high})
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 onMap{corner & 1 ? shadow.high.x : shadow.low.x,
                                 corner & 2 ? shadow.high.y : shadow.low.y};
                const float depth = (toShadow * Vec4(0, height, 0, 1)).z;
                const Vec4 clip = viewProjection * toWorld * Vec4(onMap, depth, 1);
                if (clip.w <= 0) return wholeScreen;
                const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(screenSize);
                first = glm::min(first, pixel);
                last = glm::max(last, pixel);
            }
    // A pixel is shaded if its middle is covered, so whole pixels round the edge are taken.
    const Vec2 edge = Vec2(screenSize) + 1.0f;
    const glm::ivec2 from = glm::ivec2(glm::floor(glm::clamp(first - 1.0f, Vec2{0}, edge)));
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(glm::clamp(last + 1.0f, Vec2{0}, edge))), screenSize);
    return {from, glm::max(to - from, glm::ivec2(0))};
}

} // namespace Vantor
