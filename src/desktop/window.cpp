#include "desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Vantor {
namespace {

constexpr glm::ivec2 UsualSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};

/// Most of the screen's height, in the shape of a phone.
glm::ivec2 StartingSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return UsualSize;

    // A dense screen that reports its true pixels gets a window to match.
    constexpr int DenseHeight = 1600;
    const int tallest = screen.h >= DenseHeight ? 2 * UsualSize.y : UsualSize.y;
    const int height = std::clamp(screen.h * 92 / 100, SmallestSize.y, tallest);
    return {height * UsualSize.x / UsualSize.y, height};
}

/// With no display SDL falls back to drivers that show nothing. Those count only when asked for by name.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (chosen && *chosen) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

} // namespace

Window::Video::Video() {
    // Fingers arrive as fingers and the mouse as the mouse; neither is echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // The Wayland library prints a complaint of its own when it is tried without its session.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && HasDisplay()) return;
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, const std::filesystem::path& iconSvg)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world has a target of its own, where it also smooths its edges.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = StartingSize();
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    SDL_StopTextInput();
    if (SDL_Surface* icon = IMG_Load(iconSvg.c_str())) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    }
}

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return SizeInPixels() / Vec2(glm::max(points, 1));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Vantor
