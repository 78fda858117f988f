#pragma once

#include "engine/render/world/kept_picture.h"
#include "engine/render/world/screen_pass.h"

#include <optional>

namespace Vantor {

/// Where the world is drawn so that its edges come out smooth: by multisampling on a graphics card, and by an
/// edge filter in software, where multisampling costs more than the rest of the frame.
class SmoothTarget {
public:
    explicit SmoothTarget(const std::filesystem::path& assetDir);

    /// Whether pictures can be copied in, which they cannot where multisampling is on.
    bool TakesCopies() const { return _samples == 0; }

    /// Binds the target at this size, and clears its depth or copies `start` in.
    void Begin(glm::ivec2 size, const KeptPicture* start = nullptr);

    /// Copies the picture to a framebuffer, which stays bound. Gives the number of draw calls.
    int Finish(GLuint framebuffer) const;

private:
    struct Buffers {
        Buffers(glm::ivec2 size, int samples);

        Gl::Texture picture;
        Gl::Renderbuffer depth;
        std::optional<Gl::Renderbuffer> multisampled;
        Gl::Framebuffer drawn, resolved;
    };

    const int _samples;
    ScreenPass _present;
    std::optional<Buffers> _buffers;
};

} // namespace Vantor
