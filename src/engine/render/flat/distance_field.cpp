#include "engine/render/flat/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

/// Spreads squared distances along one axis, as far as `reach` cells. Along both axes, that gives each cell
/// the squared distance to its nearest seed. The grid's margin of `reach` keeps rows from meeting.
void SpreadAlong(std::vector<float>& grid, std::size_t stride, int reach) {
    const std::vector<float> seeds = grid;
    const float* in = seeds.data();
    float* out = grid.data();
    for (int cells = 1; cells <= reach; ++cells) {
        const auto cost = static_cast<float>(cells * cells);
        for (std::size_t low = 0, high = cells * stride, end = grid.size(); high < end; ++low, ++high) {
            out[low] = std::min(out[low], in[high] + cost);
            out[high] = std::min(out[high], in[low] + cost);
        }
    }
}

} // namespace

Picture DistanceField(const Picture& shape, int spread) {
    // Only enlarged or tiny text looks further inside a stroke than this.
    constexpr int InnerReach = 4;
    constexpr float Far = 1e6f;

    Picture field{shape.width + 2 * spread, shape.height + 2 * spread, {}};
    const std::size_t width = field.width, count = width * field.height;
    std::vector<float> toInside(count, Far), toOutside(count, 0);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int alpha = shape.pixels[(std::size_t{4} * (y * shape.width + x)) + 3];
            if (alpha == 0) continue;

            // A partly covered pixel tells how far its middle is from the edge.
            const float depth = static_cast<float>(alpha) / 255 - 0.5f;
            const std::size_t cell = (y + spread) * width + x + spread;
            toInside[cell] = depth < 0 ? depth * depth : 0;
            toOutside[cell] = alpha == 255 ? Far : depth > 0 ? depth * depth : 0;
        }
    }
    for (const std::size_t stride : {std::size_t{1}, width}) {
        SpreadAlong(toInside, stride, spread);
        SpreadAlong(toOutside, stride, InnerReach);
    }

    field.pixels.resize(count * 4);
    for (std::size_t cell = 0; cell < count; ++cell) {
        const float depth = std::sqrt(toOutside[cell]) - std::sqrt(toInside[cell]);
        const float value = std::clamp(0.5f + depth / static_cast<float>(2 * spread), 0.0f, 1.0f);
        field.pixels[cell * 4 + 3] = static_cast<std::uint8_t>(std::lround(value * 255));
    }
    return field;
}

} // namespace Vantor
