/*
 * Begin readies an offscreen target for the world and Finish shows its picture through a
 * full-screen pass, so Begin must come first. With multisampling, Finish resolves the samples into
 * the picture before that; without it, the world is drawn straight into the picture.
 */
#include "engine/render/world/smooth_target.h"

namespace Vantor {

SmoothTarget::Buffers::Buffers(glm::ivec2 size, int samples)
    : picture(size), depth(size, GL_DEPTH_COMPONENT24, samples) {
    drawn.Attach(GL_DEPTH_ATTACHMENT, depth);
    if (samples == 0) {
        drawn.Attach(GL_COLOR_ATTACHMENT0, picture);
        return;
    }
    drawn.Attach(GL_COLOR_ATTACHMENT0, multisampled.emplace(size, GL_RGBA8, samples));
    resolved.Attach(GL_COLOR_ATTACHMENT0, picture);
}

// `_samples` must stay declared before `_present`, whose shader is chosen by it.
SmoothTarget::SmoothTarget(const std::filesystem::path& assetDir)
    : _samples(Gl::IsSoftware() ? 0 : 4),
      _present(assetDir, _samples > 0 ? "world/copy.frag" : "world/smooth_edges.frag") {}

void SmoothTarget::Begin(glm::ivec2 size, const KeptPicture* start) {
    if (!_buffers || _buffers->picture.Size() != size) _buffers.emplace(size, _samples);
    _buffers->drawn.Bind();
    glViewport(0, 0, size.x, size.y);
    if (start)
        start->CopyToBound();
    else
        glClear(GL_DEPTH_BUFFER_BIT);
}

int SmoothTarget::Finish(GLuint framebuffer) const {
    const glm::ivec2 size = _buffers->picture.Size();
    if (_samples > 0) {
        // Only the draw side is rebound: the blit reads from the target that Begin bound, so
        // nothing may bind another in between.
        _buffers->resolved.Bind(GL_DRAW_FRAMEBUFFER);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _buffers->picture.Bind();
    _present.Use();
    _present.Set("size", Vec2(size));
    return _present.Draw();
}

} // namespace Vantor
