#pragma once

#include "game/flow/level_template.h"
#include "scenes/world/looks.h"

#include <filesystem>

namespace Vantor {

/// A box in the level's space, whose origin is on the ground under the middle of the picture.
struct Block {
    Vec3 centre{0};
    Vec3 size{1};

    Vec3 Low() const { return centre - size / 2.0f; }
    Vec3 High() const { return centre + size / 2.0f; }
};

struct CubeStyle {
    Looks::CubeKind kind = Looks::CubeKind::Wood;
    std::optional<Color> paint;
};

/// What a level file describes; docs/levels.md gives the format.
struct LevelPlan {
    struct Cube {
        Block block;
        CubeStyle style;
    };
    struct Platform {
        Block block;
        bool turns = false;
    };
    struct Shield {
        Block block;
        float reach = 0;
        float period = 1;
    };

    std::string name;
    Difficulty difficulty = Difficulty::Normal;
    float spin = 25; ///< Of the turntables, in degrees a second.
    std::vector<Cube> cubes;
    std::vector<Platform> platforms;
    std::vector<Block> posts;
    std::vector<Shield> shields;
};

/// Throws `std::runtime_error` with a message that starts "FILE:LINE: ".
LevelPlan ParseLevel(std::string_view text, const std::filesystem::path& file);

/// Every `.level` file of the folder, in the order of their names. Throws when there is none.
std::vector<LevelPlan> LoadLevels(const std::filesystem::path& folder);

} // namespace Vantor
