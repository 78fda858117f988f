/*
 * Keeps a colour and a depth buffer that Begin binds for drawing and CopyToBound blits from. Begin
 * has to come first, since it makes the buffers.
 */
#include "engine/render/world/kept_picture.h"

namespace Vantor {

KeptPicture::Buffers::Buffers(glm::ivec2 size) : picture(size), depth(size, GL_DEPTH_COMPONENT24) {
    framebuffer.Attach(GL_COLOR_ATTACHMENT0, picture);
    framebuffer.Attach(GL_DEPTH_ATTACHMENT, depth);
}

void KeptPicture::Begin(glm::ivec2 size) {
    // A new size discards the old picture.
    if (!_buffers || _buffers->picture.Size() != size) _buffers.emplace(size);
    _buffers->framebuffer.Bind();
    glViewport(0, 0, size.x, size.y);
    // Colour is not cleared, so the drawing has to cover every pixel.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void KeptPicture::CopyToBound() const {
    const glm::ivec2 size = _buffers->picture.Size();
    _buffers->framebuffer.Bind(GL_READ_FRAMEBUFFER);
    // Depth can only be blitted with GL_NEAREST.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Vantor
