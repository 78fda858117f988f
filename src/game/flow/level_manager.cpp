/*
 * Counts a level's fallen cubes against the total taken on the first frame. The last fall claims
 * the win at once, while the win sequence starts after a short delay and only if the claim held.
 */
#include "game/flow/level_manager.h"

#include "game/cubes/cube_handler.h"
#include "game/flow/game_manager.h"

namespace Vantor {

void LevelManager::OnFirstFrame() {
    totalCubes = static_cast<int>(GetObject().GetInChildren<CubeHandler>().size());
    if (auto* game = GameManager::Instance(GetApp())) game->LevelReward = RewardFor(difficulty);
}

void LevelManager::CubeFell() {
    // Equality lets one fall alone claim the win; a count past the total returns here.
    if (++fallenCubes != totalCubes) return;

    auto* game = GameManager::Instance(GetApp());
    if (game && game->ClaimWin()) After(1, [this] { LevelComplete(); });
}

void LevelManager::LevelComplete() {
    if (auto* game = GameManager::Instance(GetApp())) game->startComplete();
}

} // namespace Vantor
