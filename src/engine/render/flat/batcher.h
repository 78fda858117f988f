#pragma once

#include "engine/render/gl.h"
#include "engine/ui/rect.h"

#include <array>

namespace Vantor {

/// How a texture's pixels become colour.
struct FlatStyle {
    /// With a sharpness the texture's alpha is a distance field, whose shape ends at the value `edge`.
    float edge = 0, sharpness = 0;
    float greyness = 0;
};

struct FlatVertex {
    Vec2 position; ///< Screen pixels from the top left.
    Vec2 uv;
    Color color; ///< Premultiplied.
    FlatStyle style;
};

/// Collects a frame's flat triangles in order. A new draw call starts only where the texture or clip changes.
class Batcher {
public:
    explicit Batcher(const std::filesystem::path& assetDir);

    /// Applies to what is added next. A null texture draws plain colour; the clip is in screen pixels.
    void Use(const Gl::Texture* texture, const Bounds& clip);

    void Add(const FlatVertex& triangleCorner);

    /// The corners go round the quad.
    void AddQuad(const std::array<FlatVertex, 4>& corners);

    /// Blends it all over the bound framebuffer and forgets it. Gives the number of draw calls.
    int Flush(glm::ivec2 screenSize);

private:
    struct Batch {
        const Gl::Texture* texture;
        glm::ivec4 clip; // left, top, right, bottom
        GLint first;
        GLsizei count;
    };

    Gl::Program _textured, _plain;
    Gl::Buffer _buffer;
    Gl::VertexArray _layout;
    std::vector<FlatVertex> _vertices;
    std::vector<Batch> _batches;
};

inline Color Premultiplied(Color color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return {Vec3(color) * color.a, color.a};
}

} // namespace Vantor
