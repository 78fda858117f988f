/*
 * Plays the game at random from a seed and checks it with a ledger. Each step draws a weighted
 * action, carries it out through the player, waits a little and throws if the ledger has found a
 * fault. Touches and drags first have the ledger watch the button under them, so that its click is
 * booked. Actions are noted as they begin, and the latest ones go into the error text. A restart
 * hands the same ledger on to the new launch.
 */
#include "support/random_player.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/flow/game_manager.h"
#include "playtest/aimer.h"
#include "playtest/observation.h"

#include <fmt/format.h>

#include <array>

namespace Vantor {
namespace {

using Playtest::SeenButton;

constexpr double Minute = 60, Hour = 3600, Day = 86400;
// In fractions of the screen, like the places that the player takes; FireAtSky turns it into
// pixels.
constexpr Vec2 Sky{0.02f, 0.16f};

std::vector<SeenButton> ReachableButtons(App& app) {
    auto buttons = Playtest::SeeButtons(app);
    std::erase_if(buttons, [](const SeenButton& button) { return !button.IsReachable(); });
    return buttons;
}

/// The button that leads towards a level, if there is one.
std::optional<SeenButton> WayForward(App& app) {
    // The order of the names is the order of preference: a reachable "Close:" button is taken
    // before "Play", wherever the two stand in the list.
    const auto buttons = ReachableButtons(app);
    for (const char* way : {"Close:", "DenyNotifications", "NewItemResumeGame", "LevelFailed", "Play"})
        for (const SeenButton& button : buttons)
            if (button.name.starts_with(way)) return button;
    return std::nullopt;
}

} // namespace

RandomPlayer::RandomPlayer(Playtest::Player& player, std::uint64_t seed)
    : _player(player), _random(seed), _ledger(player.GetApp()) {}

void RandomPlayer::Step() {
    constexpr struct {
        void (RandomPlayer::*act)();
        std::size_t weight;
    } Actions[] = {
        {&RandomPlayer::TapAnyButton, 120}, {&RandomPlayer::FireVolley, 24}, {&RandomPlayer::Idle, 12},
        {&RandomPlayer::TouchAnywhere, 12}, {&RandomPlayer::Drag, 6},        {&RandomPlayer::MoveClock, 6},
        {&RandomPlayer::SwitchService, 6},  {&RandomPlayer::GoAway, 5},      {&RandomPlayer::ReachLevel, 4},
        {&RandomPlayer::WasteBalls, 3},     {&RandomPlayer::Restart, 2},
    };
    // Each action goes in as often as its weight. The weights add up to 200, so a button tap has
    // 120 chances in 200, or 60%, and a restart 1%.
    std::vector<void (RandomPlayer::*)()> lots;
    for (const auto& [act, weight] : Actions) lots.insert(lots.end(), weight, act);
    (this->*_random.Pick(lots))();

    // Often there is no pause at all, so that actions land in the middle of transitions.
    _player.Wait(_random.Pick(std::array{0.0, 0.0, 0.1, 0.4, 1.0}));
    if (!_ledger.Fault().empty()) Fail(_ledger.Fault());
}

// A ball that leaves proves that a level is open. Until then each try presses one button that
// leads on and waits 0.4 seconds, so 150 tries allow about a minute before it fails.
void RandomPlayer::ReachLevel() {
    Note("head for a level");
    constexpr int MostTries = 150;
    App& app = _player.GetApp();
    for (int tries = 0; tries < MostTries; ++tries) {
        if (FireAtSky()) return;
        const GameManager* game = GameManager::Instance(app);
        // Half an hour is one refill period, so a player without hearts can get one and go on.
        if (game && game->totalHeart == 0) _player.MoveClock(30 * Minute);
        if (const auto button = WayForward(app)) Touch(button->center);
        _player.Wait(0.4);
    }
    const Json state = _player.State();
    Fail(fmt::format("no level can be reached from {}, with {} balls and the buttons {}",
                     state["gameState"].Dump(), state["totalBalls"].Dump(), state["buttons"].Dump()));
}

// Needs the exact name and a button within reach; otherwise it does nothing and returns false.
bool RandomPlayer::Tap(std::string_view name) {
    for (const SeenButton& button : ReachableButtons(_player.GetApp())) {
        if (button.name != name) continue;
        Note("tap " + button.name);
        Touch(button.center);
        return true;
    }
    return false;
}

double RandomPlayer::GameSeconds() const {
    // The app's clock covers one launch, so the time of the earlier ones is added to keep the
    // notes in one sequence.
    return _earlierLaunchSeconds + _player.GetApp().clock.GameTime();
}

void RandomPlayer::TapAnyButton() {
    const auto buttons = ReachableButtons(_player.GetApp());
    if (buttons.empty()) return;
    const SeenButton& button = _random.Pick(buttons);
    Note("tap " + button.name);
    // Else hardly any ad would be watched to its end.
    if (button.name == "Close:Ad" && _random.Value() < 0.7f) _player.Wait(6);
    Touch(button.center);
}

void RandomPlayer::TouchAnywhere() {
    const Vec2 place{_random.Value(), _random.Value()};
    Note(fmt::format("touch {} {}", place.x, place.y));
    Touch(place * _player.GetApp().screenSize);
}

void RandomPlayer::Drag() {
    const Vec2 from{_random.Value(), _random.Value()}, to{_random.Value(), _random.Value()};
    Note("drag");
    // The drag starts with a press here, which may yet count as a click.
    WatchButtonAt(from * _player.GetApp().screenSize);
    _player.Drag(from, to, _random.Range(0, 0.5f));
}

void RandomPlayer::FireVolley() {
    Note("fire at the cubes");
    App& app = _player.GetApp();
    // Up to 12 shots, checked before each one, so the volley ends when the balls run out or a
    // panel comes up. Without a target the turn passes with a wait.
    for (std::size_t shots = 1 + _random.Index(12); shots > 0 && CanShoot(); --shots) {
        if (const auto target = Playtest::ChooseTarget(app))
            Touch(Camera::Current(app)->WorldToScreen(*target));
        _player.Wait(_random.Range(0.1f, 1.5f));
    }
}

void RandomPlayer::WasteBalls() {
    Note("waste every ball");
    while (FireAtSky()) _player.Wait(0.1);
}

void RandomPlayer::Idle() {
    Note("idle");
    _player.Wait(_random.Range(0, 4));
}

void RandomPlayer::GoAway() {
    Note("pause");
    _player.Pause();
    _player.Wait(_random.Range(0, 5));
    // Sometimes time jumps during the pause, so that the game meets it on resuming.
    if (_random.Value() < 0.6f) MoveClock();
    _player.Resume();
}

void RandomPlayer::MoveClock() {
    const double reach = _random.Pick(std::array{Minute, Hour, Hour, Day, 3 * Day});
    // The clock can also go back, by up to 0.6 of the reach: an hour gives anything from 36
    // minutes back to 60 ahead.
    const double seconds = reach * _random.Range(-0.6f, 1);
    Note(fmt::format("move the clock by {:.0f} s", seconds));
    _player.MoveClock(seconds);
}

void RandomPlayer::SwitchService() {
    using enum ServiceMode;
    // Relies on Overlay being the last service; one listed after it would not be drawn. Ok stands
    // twice in the modes, so half the draws make a service healthy.
    const auto service = _random.Index(static_cast<std::size_t>(ServiceModes::Name::Overlay) + 1);
    const ServiceMode mode = _random.Pick(std::array{Ok, Ok, Fail, Silent});
    Note(fmt::format("set service {} to mode {}", service, static_cast<int>(mode)));
    _player.SetService(static_cast<ServiceModes::Name>(service), mode);
}

void RandomPlayer::Restart() {
    if (!restarts) return;
    const bool isOrderly = _random.Value() < 0.5f;
    Note(isOrderly ? "quit and start again" : "start again as after a kill");
    if (isOrderly) _player.Quit();
    if (_random.Value() < 0.3f) MoveClock();
    // Read before the restart, while the old app's clock is still there: 100 seconds from earlier
    // launches and 50 in this one make 150.
    _earlierLaunchSeconds = GameSeconds();
    _player.Restart();
    // Right after the restart, because the ledger must listen before the new app runs a frame.
    _ledger.Follow(_player.GetApp());
}

bool RandomPlayer::CanShoot() const {
    const GameManager* game = GameManager::Instance(_player.GetApp());
    // The button that opens the quit panel must be within reach too, so whatever covers it also
    // rules out a shot.
    return game && game->isShootBall && game->totalBalls > 0 && _player.CanTap("Open:QuitPanel");
}

bool RandomPlayer::FireAtSky() {
    if (!CanShoot()) return false;
    App& app = _player.GetApp();
    const int balls = GameManager::Instance(app)->totalBalls;
    Touch(Sky * app.screenSize);
    // Only a lower count is a shot. A touch that fires nothing gives false, which ends the loop in
    // WasteBalls.
    return GameManager::Instance(app)->totalBalls < balls;
}

void RandomPlayer::Touch(Vec2 pixel) {
    // Before the touch, since the ledger can book only clicks on a button that it already listens
    // to.
    WatchButtonAt(pixel);
    _player.Touch(pixel / _player.GetApp().screenSize);
}

void RandomPlayer::WatchButtonAt(Vec2 pixel) {
    if (Button* button = ButtonAt(_player.GetApp(), pixel)) _ledger.Watch(*button);
}

void RandomPlayer::Note(std::string action) {
    constexpr std::size_t Kept = 15;
    _latestActions.push_back(fmt::format("{:.2f} s: {}", GameSeconds(), action));
    // The oldest note goes first, so a failure shows the 15 latest actions in order.
    if (_latestActions.size() > Kept) _latestActions.pop_front();
}

void RandomPlayer::Fail(std::string_view fault) const {
    throw std::runtime_error(fmt::format("{}, after\n  {}", fault, fmt::join(_latestActions, "\n  ")));
}

} // namespace Vantor
