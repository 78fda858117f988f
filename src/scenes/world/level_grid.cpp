/*
 * Turns slices, which are front views drawn in characters, into blocks in the level's space.
 * `PlaceSlices` makes a `Builder`, which first measures the pictures to find the origin, then
 * feeds it each row for each layer of depth, from front to back and bottom to top. `Finish` comes
 * last, because platforms grow from layer to layer and the check for support needs their final
 * sizes.
 */
#include "scenes/world/level_grid.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

// The middle of the bottom row, whose cells therefore reach from 1 to 2.
constexpr float FirstRowHeight = 1.5f;
constexpr float SlabThickness = 0.5f;
constexpr float SlabLip = 0.25f;

bool Holds(const Block& block, Vec3 point) {
    return glm::all(glm::lessThanEqual(glm::abs(point - block.centre), block.size / 2.0f));
}

class Builder {
public:
    Builder(const std::vector<Slice>& slices, const Legend& legend, LevelPlan& plan)
        : _legend(legend), _plan(plan) {
        // Blank margins do not count, so the drawing is centred by its marks. With marks in
        // columns 2 to 5 the origin is at x = -3.5, and those columns land at -1.5 to 1.5.
        std::size_t first = std::string_view::npos, last = 0;
        for (const Slice& slice : slices)
            for (const auto& row : slice.rows) {
                if (row.cells.find_first_not_of(" .") == std::string_view::npos) continue;
                first = std::min(first, row.cells.find_first_not_of(" ."));
                last = std::max(last, row.cells.find_last_not_of(" ."));
            }
        _origin = {-static_cast<float>(first + last) / 2, FirstRowHeight,
                   -static_cast<float>(slices.back().front + slices.back().depth - 1) / 2};
    }

    void AddRow(const Slice::Row& row, int height, int z) {
        for (std::size_t column = 0; column < row.cells.size();) {
            const std::string_view rest = row.cells.substr(column);
            const std::size_t run = std::min(rest.find_first_not_of(rest[0]), rest.size());
            const bool isSlab = rest[0] == '=' || rest[0] == '~';
            // Equal slab marks join into one block, while `WWW` stays three cubes. A beam has one
            // middle mark between its arms: `<<W>>` has a run of 2 and is 5 wide.
            const std::size_t width = isSlab ? run : rest[0] == '<' ? 2 * run + 1 : 1;

            const Vec3 size(width, 1, 1);
            // The cell's place is the middle of its first column, so a wider block moves by half
            // of its extra width: 2 for a width of 5.
            const Block block{_origin + Vec3(column, height, z) + (size - 1.0f) / 2.0f, size};
            if (isSlab)
                AddSlab(block, rest[0] == '~');
            else if (rest[0] == '!')
                _plan.posts.push_back(block);
            else if (rest[0] != ' ' && rest[0] != '.')
                AddCube(block, rest.substr(0, width), row.line);
            column += width;
        }
    }

    void Finish() {
        // A turntable is as deep as it is wide, so `~~~` drawn in one layer also carries cubes in
        // the layers before and behind it. This must precede the check below.
        for (auto& platform : _plan.platforms)
            platform.block.size.z =
                platform.turns ? platform.block.size.x : platform.block.size.z + 2 * SlabLip;
        // The point lies 0.25 below the cube's underside, which is the middle of a slab's
        // thickness. A beam that rests on its ends alone is refused.
        for (std::size_t i = 0; i < _plan.cubes.size(); ++i)
            if (!IsFilled(_plan.cubes[i].block.centre - WorldUp * 0.75f))
                throw LevelError{_cubeLines[i], "a cube has nothing under its middle"};
    }

private:
    void AddCube(const Block& block, std::string_view marks, int line) {
        const auto arm = static_cast<std::size_t>(block.size.x) / 2;
        // The length is tested first, since a row that ends early would leave no `marks[arm]` to
        // read.
        if (marks.size() <= arm || marks.substr(arm + 1) != std::string(arm, '>'))
            throw LevelError{line, "a beam needs as many '>' as '<'"};
        const auto style = _legend.find(marks[arm]);
        if (style == _legend.end()) throw LevelError{line, fmt::format("'{}' is not a cube", marks[arm])};
        _plan.cubes.push_back({block, style->second});
        _cubeLines.push_back(line);
    }

    /// A slab that carries on one of the slice before becomes part of it.
    void AddSlab(Block slab, bool turns) {
        // Lifts the slab to the top of its cell, so that cubes in the next row rest on it. In the
        // bottom row it reaches from 1.5 to 2.
        slab.centre.y += (1 - SlabThickness) / 2;
        slab.size.y = SlabThickness;
        // Exact comparison works because these coordinates are small multiples of a quarter. A
        // slab at z = -1 ends at -0.5, so its successor must be at 0; together they are 2 deep
        // around -0.5.
        for (auto& [block, blockTurns] : _plan.platforms) {
            if (blockTurns != turns || block.size.x != slab.size.x ||
                Vec3(block.centre.x, block.centre.y, block.High().z + 0.5f) != slab.centre)
                continue;
            block.centre.z += 0.5f;
            block.size.z += 1;
            return;
        }
        _plan.platforms.push_back({slab, turns});
    }

    bool IsFilled(Vec3 point) const {
        const auto holds = [point](const Block& block) { return Holds(block, point); };
        return std::ranges::any_of(_plan.cubes, holds, &LevelPlan::Cube::block) ||
               std::ranges::any_of(_plan.platforms, holds, &LevelPlan::Platform::block) ||
               std::ranges::any_of(_plan.posts, holds);
    }

    const Legend& _legend;
    LevelPlan& _plan;
    Vec3 _origin;
    // Runs parallel to the plan's cubes, which must be empty when the builder starts.
    std::vector<int> _cubeLines;
};

} // namespace

void PlaceSlices(const std::vector<Slice>& slices, const Legend& legend, LevelPlan& plan) {
    if (slices.empty()) return;
    Builder builder(slices, legend, plan);
    for (const Slice& slice : slices)
        for (int z = slice.front; z < slice.front + slice.depth; ++z)
            for (int height = 0; height < std::ssize(slice.rows); ++height)
                builder.AddRow(slice.rows.rbegin()[height], height, z);
    builder.Finish();
}

} // namespace Vantor
