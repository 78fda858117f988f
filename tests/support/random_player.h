#pragma once

#include "playtest/player.h"
#include "support/ledger.h"

#include <deque>

namespace Vantor {

/// Does to the game whatever a player or their phone might, in an order that the seed decides, while a
/// `Ledger` checks the outcome.
class RandomPlayer {
public:
    /// The game must not have run a frame yet.
    RandomPlayer(Playtest::Player& player, std::uint64_t seed);

    /// Off when the caller needs a single launch.
    bool restarts = true;

    /// One action. Throws `std::runtime_error`, with the latest actions, when the game has gone wrong.
    void Step();

    /// From wherever the game is, and with its services as they are, finds the way into a level and fires
    /// a ball. It spends no coins, and lets time pass for a heart if it must. Throws when there is no way.
    void ReachLevel();

    /// Taps that button, as any other action does, if it is within reach; false when it is not.
    bool Tap(std::string_view button);

    /// Over all launches.
    double GameSeconds() const;
    const Ledger& Books() const { return _ledger; }
    Ledger& Books() { return _ledger; }

private:
    void TapAnyButton();
    void TouchAnywhere();
    void Drag();
    void FireVolley();
    void WasteBalls();
    void Idle();
    void GoAway();
    void MoveClock();
    void SwitchService();
    void Restart();

    bool CanShoot() const;
    bool FireAtSky();
    void Touch(Vec2 pixel);
    void WatchButtonAt(Vec2 pixel);
    void Note(std::string action);
    [[noreturn]] void Fail(std::string_view fault) const;

    Playtest::Player& _player;
    Random _random;
    Ledger _ledger;
    double _earlierLaunchSeconds = 0;
    std::deque<std::string> _latestActions;
};

} // namespace Vantor
