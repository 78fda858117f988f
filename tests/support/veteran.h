#pragma once

#include "game/flow/game_manager.h"
#include "support/test_player.h"

namespace Vantor {

using SavedNumbers = std::map<std::string, int>;

/// A player who has seen every lesson and unlock panel, and has claimed today's reward, so that the calendar
/// stays shut. Plant any further progress, then `EnterGame`.
class Veteran : public TestPlayer {
public:
    explicit Veteran(const SavedNumbers& saved = {}, const std::function<void(GameOptions&)>& configure = {});

    GameManager& Game() const { return *GameManager::Instance(GetApp()); }
    Prefs& Store() const { return GetApp().prefs; }

    /// Fires at the sky, well wide of the cubes.
    void Miss();

    /// Misses with what is made the last ball.
    void SpendLastBall();

    /// Breaks every cube in this frame, for tests that depend on when the last one falls.
    void ToppleEverything();

    /// Leaves the level through the quit panel, and waits for the menu.
    void GoHome();

    void Relaunch();
};

} // namespace Vantor
