/*
 * Uploads the particles and draws them as instances of one four-cornered strip, blended and
 * without writing depth.
 */
#include "engine/render/world/particle_batch.h"

namespace Vantor {

ParticleBatch::ParticleBatch() {
    _inputs.Describe(_buffer, sizeof(Particle),
                     {{0, 4, offsetof(Particle, position)},
                      {1, 4, offsetof(Particle, streak)},
                      {2, 4, offsetof(Particle, color)},
                      {3, 2, offsetof(Particle, decal)}},
                     Gl::VertexArray::Rate::PerInstance);
}

int ParticleBatch::Draw(std::span<const Particle> particles) const {
    if (particles.empty()) return 0;
    _inputs.Bind();
    _buffer.Upload(particles, GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    // Alpha only dims what lies behind: 0 adds pure light, 1 replaces it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    // Clearing depth obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

} // namespace Vantor
