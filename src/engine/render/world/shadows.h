#pragma once

#include "engine/render/world/mesh_batches.h"
#include "engine/render/world/screen_pass.h"

#include <optional>

namespace Vantor {

/// The way to the sun: high, to the left and behind the player.
inline const Vec3 ToSun = glm::normalize(Vec3{-0.5f, 0.74f, -0.45f});

/// The sun's shadows over a strip of ground that runs ahead of the camera. Things are projected along the
/// sunlight onto the ground, so the map is also a plan of the ground's shadows, and a blurred copy of it
/// gives the ground soft ones for a single sample.
class Shadows {
public:
    static constexpr int DepthUnit = 1, SoftUnit = 2;

    /// Toys read the map this far out from their surfaces, so that no face shadows itself.
    static constexpr float ReadOffset = 0.07f;

    explicit Shadows(const std::filesystem::path& assetDir);

    /// From the world to the map: x and y from 0 to 1 across it, z from 0 to 1 with falling height.
    static Mat4 Projection(Vec3 eye, float distance);

    /// Binds both maps to their units and gives the number of draw calls. Call it after every upload: the
    /// maps are drawn again only when something has moved.
    int Draw(const MeshBatches& batches, const Mat4& projection);

private:
    /// The depth of the casters that stood still at the last redraw, from where the map last looked.
    struct StillCasters {
        explicit StillCasters(glm::ivec2 size);

        Mat4 projection{0};
        std::vector<std::uint64_t> batches;
        Gl::Texture depth;
        Gl::Framebuffer target;
    };

    int Redraw(const MeshBatches& batches);

    Mat4 _projection{0};
    Gl::Program _cast;
    ScreenPass _soften;
    Gl::Texture _depth, _soft;
    Gl::Framebuffer _depthTarget, _softTarget;
    /// In software, where each caster costs the processor, those that stand still are drawn once.
    std::optional<StillCasters> _still;
};

} // namespace Vantor
