/*
 * Starts a game on a temporary asset folder that holds the given level and links to the other
 * shipped assets, and returns once the level manager exists and a further wait is over.
 */
#include "bench/one_level_game.h"

#include "core/files.h"
#include "game/flow/progress_keys.h"

namespace Vantor::Bench {
namespace {

GameOptions WithLevel(const std::filesystem::path& folder, std::string_view levelText) {
    GameOptions options = TestOptions(folder / "data");
    const std::filesystem::path assets = folder / "assets";
    WriteFile(assets / "levels/01_only.level", levelText);
    // The shipped levels folder is left out because its link would collide with the folder just
    // written.
    for (const auto& entry : std::filesystem::directory_iterator(options.app.assetDir))
        if (entry.path().filename() != "levels")
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    options.app.assetDir = assets;
    return options;
}

} // namespace

// _folder is declared before player, so it exists when WithLevel needs its path and is removed
// after the player is gone.
OneLevelGame::OneLevelGame(std::string_view levelText) : player(WithLevel(_folder.Path(), levelText)) {
    App& app = player.GetApp();
    app.prefs.SetInt(ProgressKey::Tutorial, std::numeric_limits<int>::max());
    if (!player.WaitUntil([&] { return LevelManager::Instance(app) != nullptr; }))
        throw std::runtime_error("the level never opened");
    player.Wait(3);
}

} // namespace Vantor::Bench
