/*
 * Plays a level in a loop of closing panels, picking a target, shooting and watching the result.
 * The ball count tells whether a touch really fired. A fired shot is followed by a wait for the
 * flight and the settling, anything else by a short pause and another look.
 */
#include "playtest/solver.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "playtest/aimer.h"

namespace Vantor::Playtest {
namespace {

constexpr double FlightSeconds = 1.1;
constexpr double LongestSettling = 4;
// This is 9 frames, so 150 looks in a row without a shot last about 22.5 s.
constexpr double LookAgainSeconds = 0.15;

// Enough for a shield to swing aside and for a turntable to come round.
constexpr int MostIdleLooks = 150;

} // namespace

void DismissPanels(Player& player) {
    constexpr double PanelEntrance = 0.5;
    constexpr int MostPanels = 6;
    // The bound keeps a panel that will not close from holding the caller for ever.
    for (int i = 0; i < MostPanels; ++i) {
        constexpr std::string_view Buttons[] = {"NewItemResumeGame", "completeCall", "ContinueCall",
                                                "continueBtn"};
        const auto isUp = [&](std::string_view button) { return player.IsVisible(button); };
        if (std::ranges::none_of(Buttons, isUp)) return;
        player.Wait(PanelEntrance);
        // Being visible is not enough for a tap, so reachability is asked only after the entrance.
        // If nothing can be tapped yet, the next pass waits again.
        const auto button = std::ranges::find_if(Buttons, [&](auto name) { return player.CanTap(name); });
        if (button != std::end(Buttons)) player.Tap(*button);
    }
}

Solution Solve(Player& player) {
    App& app = player.GetApp();
    const Handle<GameManager> game = GameManager::Instance(app);
    if (!game || !game->currentLevelObj || game->gameState == GameState::Menu)
        throw std::runtime_error("no level is open");

    const Handle<LevelManager> level = game->currentLevelObj->Get<LevelManager>();
    const auto isCleared = [&] {
        // Without the test for cubes, a level with a count of 0 would pass as cleared, since 0 >=
        // 0.
        return level && level->totalCubes > 0 && level->fallenCubes >= level->totalCubes;
    };

    Solution solution;
    for (int idleLooks = 0; level && !isCleared() && game->totalBalls > 0 && idleLooks < MostIdleLooks;) {
        DismissPanels(player);
        // Counted after the panels, whose closing runs frames of its own.
        const int balls = game->totalBalls;
        if (const auto target = ChooseTarget(app)) player.Shoot(*target);
        if (game->totalBalls >= balls) {
            ++idleLooks;
            player.WaitUntil(isCleared, LookAgainSeconds);
            continue;
        }
        // Only looks in a row count towards the limit.
        idleLooks = 0;
        ++solution.shots;
        player.WaitUntil(isCleared, FlightSeconds);
        // Settling is asked about after the flight, as the cubes may well be at rest until the
        // ball arrives.
        player.WaitUntil([&] { return IsSettled(app); }, LongestSettling);
    }
    // Asked afresh, so cubes felled by the last ball count.
    solution.won = isCleared();
    return solution;
}

} // namespace Vantor::Playtest
