/*
 * Runs the whole game for a test and ties a store watch to each launch through the `Launching` and
 * `Ending` hooks. When a watch ends, its faults become test failures. A reason for leaving a
 * launch unwatched bars `Watch` until `Ending` clears it.
 */
#include "support/test_player.h"

#include "scenes/scenes.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

GameOptions Configured(GameOptions options, const std::function<void(GameOptions&)>& configure) {
    if (configure) configure(options);
    return options;
}

} // namespace

TestPlayer::TestPlayer(const std::function<void(GameOptions&)>& configure)
    : Player(Configured(TestOptions(folder.Path()), configure)) {}

TestPlayer::~TestPlayer() {
    // Once `Player`'s own destructor runs, this class's `Ending` is out of reach and `_watch` is
    // gone, so the last faults are reported here.
    EndWatch();
}

void TestPlayer::EnterGame() {
    if (!WaitUntil([this] { return GetApp().scene.Name() == GameSceneName; }))
        throw std::runtime_error("the game never opened");
    Wait(0.5);
}

void TestPlayer::TapWhenReady(std::string_view button, double timeoutSeconds) {
    constexpr double entranceSeconds = 0.3;
    // A timeout skips only the settling time; the tap is tried either way.
    if (WaitUntil([&] { return CanTap(button); }, timeoutSeconds)) Wait(entranceSeconds);
    Tap(button);
}

CommitWatch& TestPlayer::Watch() {
    if (!_whyUnwatched.empty()) throw std::logic_error("this launch is left unwatched: " + _whyUnwatched);
    if (!_watch) _watch = std::make_unique<CommitWatch>(GetApp());
    return *_watch;
}

void TestPlayer::LeaveStoreUnwatched(std::string_view why) {
    EndWatch();
    _whyUnwatched = why;
}

void TestPlayer::Launching(App&) {
    if (_whyUnwatched.empty()) Watch();
}

void TestPlayer::Ending(App&) {
    EndWatch();
    _whyUnwatched.clear();
}

void TestPlayer::EndWatch() {
    if (!_watch) return;
    for (const std::string& fault : _watch->Faults()) ADD_FAILURE() << "the store's watch found: " << fault;
    _watch.reset();
}

} // namespace Vantor
