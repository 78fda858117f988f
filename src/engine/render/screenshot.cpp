/*
 * Renders an app into a texture within a private graphics context and reads the result back. Draw
 * makes the context current, fits the texture to the screen size and renders; Capture calls Draw
 * and copies the rows into a Picture; SavePng calls Capture and encodes what it gives.
 */
#include "engine/render/screenshot.h"

#include "engine/app.h"
#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace Vantor {

struct OffscreenRenderer::State {
    explicit State(App& drawn) : app(drawn), renderer(drawn) {}
    // Runs before the members are destroyed, so their GL objects are deleted in this context even
    // if another has become current.
    ~State() { context.MakeCurrent(); }

    App& app;
    // Has to stand before the members that own GL objects: it is built first, which makes it
    // current for them, and destroyed after them.
    OffscreenContext context;
    Renderer renderer;
    Gl::Framebuffer framebuffer;
    std::optional<Gl::Texture> target;
};

OffscreenRenderer::OffscreenRenderer(App& app) : _state(std::make_unique<State>(app)) {}

OffscreenRenderer::~OffscreenRenderer() = default;

int OffscreenRenderer::Draw() {
    State& state = *_state;
    state.context.MakeCurrent();

    // Fractions are cut off, and a side is never less than one pixel.
    const glm::ivec2 size = glm::max(state.app.screenSize, 1.0f);
    if (!state.target || state.target->Size() != size)
        state.framebuffer.Attach(GL_COLOR_ATTACHMENT0, state.target.emplace(size));
    state.framebuffer.Bind();

    const int calls = state.renderer.Draw();
    glFinish();
    return calls;
}

Picture OffscreenRenderer::Capture() {
    Draw();
    const glm::ivec2 size = _state->target->Size();
    const std::size_t rowBytes = std::size_t{4} * size.x;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};

    // Bound again so as not to rely on what the renderer left bound.
    _state->framebuffer.Bind();
    // GL counts rows from the bottom and Picture from the top: with a height of 3, row 0 is read
    // from row 2.
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.pixels[rowBytes * y]);

    // A window ignores whatever alpha blending left behind.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void OffscreenRenderer::SavePng(const std::filesystem::path& path) {
    Picture picture = Capture();
    // The surface borrows the pixels, so the picture is declared first and outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace Vantor
