#pragma once

#include "engine/render/gl.h"

namespace Vantor {

/// Runs a fragment shader over the whole viewport, at the far plane.
class ScreenPass : public Gl::Program {
public:
    ScreenPass(const std::filesystem::path& assetDir, std::string_view fragmentFile,
               std::string_view prelude = {})
        : Program(assetDir, "world/screen.vert", fragmentFile, prelude) {}

    /// The program must be in use. Gives the number of draw calls.
    int Draw() const {
        _noInputs.Bind();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return 1;
    }

private:
    Gl::VertexArray _noInputs;
};

} // namespace Vantor
