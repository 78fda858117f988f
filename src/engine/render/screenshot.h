#pragma once

#include "engine/render/sprite.h"

#include <filesystem>

namespace Vantor {

class App;

/// Draws an app's frames into memory, in a graphics context of its own that needs no display. The picture
/// follows `App::screenSize`. Destroy it before the app.
class OffscreenRenderer {
public:
    /// Throws `std::runtime_error` when the machine has no OpenGL ES 3.0.
    explicit OffscreenRenderer(App& app);
    ~OffscreenRenderer();

    /// Draws the current frame to its last pixel, and gives the number of draw calls.
    int Draw();

    /// These draw the current frame first. Saving throws `std::runtime_error`, naming the file, on failure.
    Picture Capture();
    void SavePng(const std::filesystem::path& path);

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Vantor
