#pragma once

#include "app/game.h"
#include "services/service_mode.h"

namespace Vantor {
class OffscreenRenderer;
}

namespace Vantor::Playtest {

/// Runs the whole game without a window, at a simulated 60 frames a second, and acts on it only as a
/// player or the phone could. What cannot be done throws `std::runtime_error` and changes nothing.
class Player {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Player(GameOptions gameOptions);
    virtual ~Player();

    /// What the next `Restart` starts with.
    GameOptions options;

    App& GetApp() const { return *_app; }

    void RunFrame();
    void Wait(double seconds);

    /// False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    /// Presses and releases over two frames. A debug panel's button goes by its caption.
    void Tap(std::string_view button);
    void Touch(Vec2 screenFraction);
    void Shoot(Vec3 worldPoint);
    void Drag(Vec2 fromFraction, Vec2 toFraction, double seconds);
    void Key(std::string name);

    void Pause();
    void Resume();
    void MoveClock(double seconds);
    void SetService(ServiceModes::Name service, ServiceMode mode);

    bool IsVisible(std::string_view element) const;
    bool CanTap(std::string_view button) const;

    /// Empty when no such text is shown.
    std::string TextOf(std::string_view element) const;
    Json State() const;

    OffscreenRenderer& Renderer();
    void Screenshot(const std::filesystem::path& file);

    void Quit();

    /// Starts the game again at the same wall-clock time. Without `Quit` first, it is as after a kill.
    void Restart();

protected:
    /// Called with each game just before its first turn (a frame, a pause, a resume or the quit), and just
    /// before a restart destroys it, whether it has had a turn or not.
    virtual void Launching(App&) {}
    virtual void Ending(App&) {}

private:
    void BeginTurn();
    void TouchPixel(Vec2 point);

    std::unique_ptr<App> _app;
    bool _hasLaunched = false;
    std::unique_ptr<OffscreenRenderer> _renderer;
};

} // namespace Vantor::Playtest
