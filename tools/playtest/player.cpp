/*
 * Runs a game in-process and turns requests into finger, key and phone events, with time moving
 * only as frames are run. Named taps, screen fractions and world points are each reduced to a
 * pixel and pass through one press-and-release routine. Frames, pauses, resumes and the quit first
 * go through BeginTurn, which fires the launch hook once per game. The queries read the same app
 * through the observation functions and run no frame. A restart replaces the app and the renderer
 * bound to it, carrying over the options and the clock.
 */
#include "playtest/player.h"

#include "core/numbers.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "playtest/observation.h"

#include <fmt/core.h>

namespace Vantor::Playtest {
namespace {

constexpr int Finger = 0;

} // namespace

Player::Player(GameOptions gameOptions) : options(std::move(gameOptions)) {
    // The start time is written back into the options, so it is settled before the game is made.
    // Launching waits for the first turn, because a virtual call from this constructor would not
    // reach a subclass's override.
    if (!options.app.simulatedStart)
        options.app.simulatedStart = std::chrono::floor<Ticks>(std::chrono::system_clock::now());
    _app = MakeGame(options);
}

// Defined here because the header only forward-declares OffscreenRenderer, and unique_ptr needs
// the whole type to delete it. Members die in reverse order, so the renderer goes before the app
// it refers to.
Player::~Player() = default;

void Player::RunFrame() {
    // Simulated frames outrun any server, so a transfer is given some true time in each.
    constexpr int patienceMilliseconds = 4;
    HttpClient& http = _app->Shared<HttpClient>();
    if (http.IsBusy() && !_app->IsPaused()) http.AwaitActivity(patienceMilliseconds);
    BeginTurn();
    _app->RunFrame(FrameSeconds);
}

void Player::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and less than half a frame runs none.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame and again after the last, so a timeout of 0
    // still gives it one look.
    for (int frames = RoundToInt(timeoutSeconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Player::Tap(std::string_view button) {
    std::string_view obstacle = "hidden, or there is none";
    for (const SeenButton& seen : SeeButtons(*_app)) {
        // Names may repeat, so the search goes on past a blocked button to a reachable one. If all
        // are blocked, the error gives the last one's obstacle.
        if (seen.name != button) continue;
        if (seen.IsReachable()) return TouchPixel(seen.center);
        obstacle = seen.obstacle;
    }
    throw std::runtime_error(fmt::format("the button {} is {}", button, obstacle));
}

void Player::Touch(Vec2 screenFraction) {
    TouchPixel(screenFraction * _app->screenSize);
}

void Player::Shoot(Vec3 worldPoint) {
    const Camera* camera = Camera::Current(*_app);
    if (!camera) throw std::runtime_error("there is no camera");
    const Object& eye = camera->GetObject();
    // A point level with the eye or behind it has no true place on the screen, though a projection
    // could still yield a pixel.
    if (glm::dot(worldPoint - eye.Position(), eye.Forward()) <= 0)
        throw std::runtime_error("that point is behind the camera");
    TouchPixel(camera->WorldToScreen(worldPoint));
}

void Player::Drag(Vec2 fromFraction, Vec2 toFraction, double seconds) {
    // At least one frame, since the count divides below.
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    _app->input.Press(Finger, fromFraction * _app->screenSize);
    for (int frame = 1; frame <= frames; ++frame) {
        RunFrame();
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        // The finger moves after each frame, so the first frame sees it at the start. A drag of
        // 0.05 s takes 3 frames and moves to 1/3, 2/3 and the end.
        _app->input.Move(Finger, glm::mix(fromFraction, toFraction, progress) * _app->screenSize);
    }
    _app->input.Release(Finger, toFraction * _app->screenSize);
    // Lets the game see the release before the caller goes on.
    RunFrame();
}

void Player::Key(std::string name) {
    _app->input.PressKey(std::move(name));
    RunFrame();
}

void Player::Pause() {
    BeginTurn();
    // Focus is lost before the pause, and Resume undoes the two in the opposite order.
    _app->SetFocused(false);
    _app->SetPaused(true);
}

void Player::Resume() {
    BeginTurn();
    _app->SetPaused(false);
    _app->SetFocused(true);
}

void Player::MoveClock(double seconds) {
    _app->clock.MoveWallClock(FromSeconds(seconds));
}

void Player::SetService(ServiceModes::Name service, ServiceMode mode) {
    _app->Shared<ServiceModes>()[service] = mode;
}

bool Player::IsVisible(std::string_view element) const {
    return std::ranges::any_of(SeeElements(*_app),
                               [element](const Object* shown) { return shown->name == element; });
}

bool Player::CanTap(std::string_view button) const {
    return std::ranges::any_of(SeeButtons(*_app), [button](const SeenButton& seen) {
        return seen.name == button && seen.IsReachable();
    });
}

std::string Player::TextOf(std::string_view element) const {
    return SeeTexts(*_app)[element].ToText();
}

Json Player::State() const {
    return SeeState(*_app);
}

OffscreenRenderer& Player::Renderer() {
    if (!_renderer) _renderer = std::make_unique<OffscreenRenderer>(*_app);
    return *_renderer;
}

void Player::Screenshot(const std::filesystem::path& file) {
    Renderer().SavePng(file);
}

void Player::Quit() {
    BeginTurn();
    _app->Quit();
}

void Player::Restart() {
    // The order matters: the clock is read and Ending called while the old game lives, then the
    // renderer goes before the app it was built on. The old game is gone before the new one is
    // made.
    options.app.simulatedStart = _app->clock.UtcNow();
    Ending(*_app);
    _renderer.reset();
    _app.reset();
    _app = MakeGame(options);
    _hasLaunched = false;
}

void Player::BeginTurn() {
    // The flag is set before the hook is called, so a Launching that runs frames does not call
    // itself again.
    if (!std::exchange(_hasLaunched, true)) Launching(*_app);
}

void Player::TouchPixel(Vec2 point) {
    // Both checks come before the press, so a refused touch leaves no finger down.
    if (_app->IsPaused()) throw std::runtime_error("the game is in the background");
    if (!IsOnScreen(*_app, point)) throw std::runtime_error("that point is off the screen");
    _app->input.Press(Finger, point);
    RunFrame();
    _app->input.Release(Finger, point);
    RunFrame();
}

} // namespace Vantor::Playtest
