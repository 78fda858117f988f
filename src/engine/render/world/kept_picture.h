#pragma once

#include "engine/render/gl.h"

#include <optional>

namespace Vantor {

/// A picture with its depth, drawn once and then copied into each frame for as long as what it shows stays
/// the same. The frame must be of the same size, and not multisampled.
class KeptPicture {
public:
    /// Binds the picture at this size, with its depth cleared, to be drawn anew.
    void Begin(glm::ivec2 size);

    /// Copies picture and depth into the framebuffer bound for drawing.
    void CopyToBound() const;

private:
    struct Buffers {
        explicit Buffers(glm::ivec2 size);

        Gl::Texture picture;
        Gl::Renderbuffer depth;
        Gl::Framebuffer framebuffer;
    };

    std::optional<Buffers> _buffers;
};

} // namespace Vantor
