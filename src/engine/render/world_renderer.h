#pragma once

#include <memory>

namespace Vantor {

class App;

/// Draws what the current camera sees: meshes, shadows, the background and particles. It is made, used and
/// destroyed while one graphics context is current, and has every shader ready once it is made.
class WorldRenderer {
public:
    explicit WorldRenderer(App& app);
    ~WorldRenderer();

    /// Fills the bound framebuffer, which needs no depth and is `App::screenSize` large, and gives the number
    /// of draw calls. It leaves depth testing, culling and blending off.
    int Draw();

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Vantor
