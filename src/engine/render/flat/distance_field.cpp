/*
 * Turns coverage into signed distances by letting each edge pixel offer its distance to a disc of
 * cells around it, each of which keeps the least offer. The margin added first is as wide as the
 * disc's radius, so offsets from a covered pixel never leave the array.
 */
#include "engine/render/flat/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

/// How far the middle of each pixel is inside the shape, as its coverage tells: from -0.5 to 0.5.
std::vector<float> Depths(const Picture& shape, int margin) {
    const int width = shape.width + 2 * margin;
    std::vector<float> depths(static_cast<std::size_t>(width) * (shape.height + 2 * margin), -0.5f);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            depths[(y + margin) * width + x + margin] += shape.pixels[4 * (y * shape.width + x) + 3] / 255.0f;
    return depths;
}

struct Neighbour {
    int offset;
    float distance;
};

std::vector<Neighbour> Disc(int radius, int rowLength) {
    std::vector<Neighbour> disc;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius)
                disc.push_back({y * rowLength + x, std::sqrt(static_cast<float>(x * x + y * y))});
    return disc;
}

} // namespace

Picture DistanceField(const Picture& shape, int spread) {
    Picture field{shape.width + 2 * spread, shape.height + 2 * spread, {}};
    const std::vector<float> depths = Depths(shape, spread);
    const std::vector<Neighbour> disc = Disc(spread, field.width);
    const auto count = static_cast<int>(depths.size());

    // Each pixel on the edge offers its distance to those around it, corrected by where the edge crosses it.
    std::vector<float> distances(depths.size(), static_cast<float>(spread));
    for (int cell = 0; cell < count; ++cell) {
        const float depth = depths[cell];
        // Margin cells are empty and stop here, so the neighbours read below always exist.
        if (depth <= -0.5f) continue;
        const float shallowest = std::min(
            {depths[cell - 1], depths[cell + 1], depths[cell - field.width], depths[cell + field.width]});
        // A fully covered pixel counts as edge only if it touches an empty one. Otherwise a partly
        // covered neighbour marks the edge better.
        if (depth >= 0.5f && shallowest > -0.5f) continue;

        for (const auto& [offset, distance] : disc) {
            const int other = cell + offset;
            // A pixel with coverage 0.75 has depth 0.25, so the edge lies a quarter pixel outside
            // its middle. A cell 3 pixels further in is then 3.25 from the edge, and one 3 pixels
            // out is 2.75.
            distances[other] = std::min(distances[other], distance + (depths[other] > 0 ? depth : -depth));
        }
    }

    field.pixels.resize(depths.size() * 4);
    for (int cell = 0; cell < count; ++cell) {
        const float depth = depths[cell] > 0 ? distances[cell] : -distances[cell];
        // With a spread of 12, depths of -12, 0 and 12 become 0, 128 and 255.
        field.pixels[4 * cell + 3] = static_cast<std::uint8_t>(std::lround(127.5f * (1 + depth / spread)));
    }
    return field;
}

} // namespace Vantor
