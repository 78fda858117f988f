#pragma once

#include "scenes/world/level_file.h"

#include <map>

namespace Vantor {

/// A mistake in a level file.
struct LevelError {
    int line;
    std::string message;
};

/// One front view out of a level file.
struct Slice {
    struct Row {
        std::string_view cells;
        int line;
    };

    int front = 0; ///< In cells behind the first slice.
    int depth = 1;
    std::vector<Row> rows; ///< The top one first.
};

using Legend = std::map<char, CubeStyle>;

/// The marks of a picture that are not cubes.
inline constexpr std::string_view StageMarks = " .=~!<>";

/// Adds the pictures' cubes, platforms and posts to the plan. Throws `LevelError`.
void PlaceSlices(const std::vector<Slice>& slices, const Legend& legend, LevelPlan& plan);

} // namespace Vantor
