/*
 * Draws one frame by running the world renderer and then the flat one, and adds up their draw
 * calls.
 */
#include "engine/render/renderer.h"

#include "engine/render/flat/flat_renderer.h"
#include "engine/render/world_renderer.h"

namespace Vantor {

struct Renderer::Layers {
    explicit Layers(App& app) : world(app), flat(app) {}

    WorldRenderer world;
    FlatRenderer flat;
};

Renderer::Renderer(App& app) : _layers(std::make_unique<Layers>(app)) {}

Renderer::~Renderer() = default;

int Renderer::Draw() {
    // A statement of its own, because + may evaluate its operands in either order.
    const int worldCalls = _layers->world.Draw();
    return worldCalls + _layers->flat.Draw();
}

} // namespace Vantor
