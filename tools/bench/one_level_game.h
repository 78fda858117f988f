#pragma once

#include "game/flow/level_manager.h"
#include "playtest/player.h"
#include "support/test_app.h"

namespace Vantor::Bench {

/// The whole game with one level in place of the shipped ones, opened and standing, past the tutorial.
class OneLevelGame {
    Log::Capture _log;
    TempDir _folder;

public:
    explicit OneLevelGame(std::string_view levelText);

    LevelManager& Level() const { return *LevelManager::Instance(player.GetApp()); }

    Playtest::Player player;
};

} // namespace Vantor::Bench
