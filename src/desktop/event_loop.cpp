/*
 * Runs the windowed game: each turn takes the waiting SDL events, runs one app frame and sleeps
 * until the next is due. Drawing hangs on the app's onDraw event, which renders and then presents
 * the window.
 */
#include "desktop/event_loop.h"

#include "desktop/desktop_device.h"
#include "desktop/event_translator.h"
#include "desktop/host_link.h"
#include "desktop/window.h"
#include "engine/app.h"
#include "engine/render/renderer.h"

#include <SDL.h>

#include <thread>

namespace Vantor {
namespace {

using SteadyClock = std::chrono::steady_clock;

class EventLoop final : public Tracked {
public:
    EventLoop(App& app, Window& window)
        : _app(app), _window(window), _events(app), _renderer(app), _host(DesktopDevice::Of(app)) {
        app.onDraw.Listen(*this, [this] {
            _renderer.Draw();
            _window.Present();
        });
    }

    void Run() {
        auto lastFrame = SteadyClock::now();
        auto nextFrame = lastFrame;
        while (TakeEvents()) {
            const auto now = SteadyClock::now();
            _app.screenSize = _window.SizeInPixels();
            // The frame gets the time since the previous one began; the first gets almost none.
            _app.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

            // When the screen's refresh has already held the frame back, there is nothing left to wait for.
            nextFrame = std::max(nextFrame + FramePeriod(), now);
            // After an overlong frame nextFrame is already past, so this returns at once and lost
            // time is not made up by a burst of frames.
            std::this_thread::sleep_until(nextFrame);
        }
    }

private:
    /// False when it is time to quit. SDL reports SIGINT and SIGTERM as it does a closed window.
    bool TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_JOYDEVICEADDED) _host.OnPadAdded(event.jdevice.which);
            _events.Translate(event, _window.PixelsPerPoint());
        }
        return true;
    }

    // A pause outranks the target rate and gives 100 ms a frame. A target of 50 gives 20 ms; one
    // that is unset, zero or negative follows the window's refresh rate.
    std::chrono::nanoseconds FramePeriod() const {
        constexpr int PausedRate = 10;
        const int rate = _app.IsPaused() ? PausedRate : _app.targetFrameRate.value_or(0);
        return std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : _window.RefreshRate());
    }

    App& _app;
    Window& _window;
    EventTranslator _events;
    Renderer _renderer;
    HostLink _host;
};

} // namespace

void RunUntilQuit(App& app, Window& window) {
    // The loop is a temporary, so its renderer and host link are gone before the app quits.
    EventLoop(app, window).Run();
    app.Quit();
}

} // namespace Vantor
