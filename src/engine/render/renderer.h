#pragma once

#include <memory>

namespace Vantor {

class App;

/// Draws whole frames: the world, then the interface. It is made, used and destroyed while one graphics
/// context is current.
class Renderer {
public:
    explicit Renderer(App& app);
    ~Renderer();

    /// Fills the bound framebuffer, which is `App::screenSize` large, and gives the number of draw calls.
    int Draw();

private:
    struct Layers;

    std::unique_ptr<Layers> _layers;
};

} // namespace Vantor
