#pragma once

#include "engine/render/gl.h"
#include "engine/render/particle_emitter.h"

namespace Vantor {

/// Draws particles as squares that face the camera, all in one call.
class ParticleBatch {
public:
    ParticleBatch();

    /// With the program in use. Gives the number of draw calls.
    int Draw(std::span<const Particle> particles) const;

private:
    Gl::VertexArray _inputs;
    Gl::Buffer _buffer;
};

} // namespace Vantor
