#include "app/command_line.h"
#include "desktop/event_loop.h"
#include "desktop/window.h"
#include "engine/audio/audio_device.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace Vantor;
    try {
        const auto options = ParseCommandLine(Program::Game, {argv, argv + argc});
        if (!options) return EXIT_SUCCESS;

        // The window comes first, so that a start with no display leaves the player's data untouched.
        Window window("Vantor", options->app.assetDir / "art/app_icon.svg");
        const auto app = MakeGame(*options);
        OpenAudioDevice(*app);
        RunUntilQuit(*app, window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
