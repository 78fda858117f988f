#pragma once

#include "core/math.h"

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace Vantor {

/// The game's resizable portrait window. Its OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no such
    /// context.
    Window(const char* title, const std::filesystem::path& iconSvg);

    /// On a high-density screen there are several pixels to each of the points in which the mouse moves.
    Vec2 SizeInPixels() const;
    Vec2 PixelsPerPoint() const;

    /// Of the screen that the window is on.
    int RefreshRate() const;

    /// Shows what was drawn, at the screen's next refresh where the driver can wait for it.
    void Present();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Vantor
