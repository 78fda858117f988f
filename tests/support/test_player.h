#pragma once

#include "playtest/player.h"
#include "support/test_app.h"

namespace Vantor {

/// What a `TestPlayer` needs before its game starts, and outlives its game, so that an exception in its last
/// frames is caught too.
struct TestSurroundings {
    TestLog log;
    TempDir folder;
};

/// The whole game on a fresh install. No frame has run yet, so saved progress can still be planted.
class TestPlayer : public TestSurroundings, public Playtest::Player {
public:
    explicit TestPlayer(const std::function<void(GameOptions&)>& configure = {});

    /// Sits through the loading screen and the first frames of the game.
    void EnterGame();

    /// Waits for the button to come within reach, then taps it.
    void TapWhenReady(std::string_view button, double timeoutSeconds = 30);
};

} // namespace Vantor
