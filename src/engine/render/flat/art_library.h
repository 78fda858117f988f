#pragma once

#include "engine/render/flat/atlas.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Vantor {

/// The proportions of a sprite, in its own units.
struct SpriteShape {
    Vec2 size{0};
    std::optional<Vec4> slice{}; ///< The fixed borders of a frame: left, top, right, bottom.
};

/// The SVG files of `assets/art`, each rasterised for the sizes at which it is laid out.
class ArtLibrary {
public:
    struct Art {
        SpriteShape shape;
        std::string source;
        std::map<int, Region> rasters; ///< By `ScaleStep`.
    };

    /// Reads every file of the folder. One that is not usable art is reported and left out.
    ArtLibrary(const std::filesystem::path& folder, Atlas& atlas);

    /// Null for an unknown name, which is reported once.
    Art* Find(const std::string& name);

    /// The art with at least `scale` pixels to its unit, and not many more.
    const Region& Rasterised(Art& art, float scale);

private:
    Atlas& _atlas;
    std::unordered_map<std::string, std::optional<Art>> _art;
};

/// Scales are rounded up to quarters of an octave, so that sizes which are nearly alike share their pixels.
int ScaleStep(float scale);

} // namespace Vantor
