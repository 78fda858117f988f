#pragma once

#include "playtest/player.h"
#include "support/commit_watch.h"
#include "support/test_app.h"

namespace Vantor {

/// What a `TestPlayer` needs before its game starts, and outlives its game, so that an exception in its last
/// frames is caught too.
struct TestSurroundings {
    TestLog log;
    TempDir folder;
};

/// The whole game on a fresh install. No frame has run yet, so saved progress can still be planted.
///
/// From the first turn of each launch a `CommitWatch` holds the store against the game, and each fault that
/// it finds fails the test. A launch that the test leaves unwatched ends its watch, and the next is watched
/// again.
class TestPlayer : public TestSurroundings, public Playtest::Player {
public:
    explicit TestPlayer(const std::function<void(GameOptions&)>& configure = {});
    ~TestPlayer() override;

    /// Sits through the loading screen and the first frames of the game.
    void EnterGame();

    /// Waits for the button to come within reach, then taps it.
    void TapWhenReady(std::string_view button, double timeoutSeconds = 30);

    /// The watch over this launch, begun now if the game has not yet had a turn. Throws while this launch is
    /// left unwatched.
    CommitWatch& Watch();

    /// For a test that damages the store or the disk on purpose: ends the watch over this launch, with the
    /// faults that it has found, and watches no more of it. The next launch is watched again, so a test that
    /// damages it too says so again after `Restart`, before its first turn.
    void LeaveStoreUnwatched(std::string_view why);

protected:
    void Launching(App& app) override;
    void Ending(App& app) override;

private:
    void EndWatch();

    std::unique_ptr<CommitWatch> _watch;
    std::string _whyUnwatched;
};

} // namespace Vantor
