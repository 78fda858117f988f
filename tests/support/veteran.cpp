/*
 * Plants the progress of an experienced player in the store before the first frame, then offers
 * shortcuts for missing, clearing, leaving and relaunching.
 */
#include "support/veteran.h"

#include "game/cubes/cube_handler.h"
#include "scenes/progression.h"

namespace Vantor {

Veteran::Veteran(const SavedNumbers& saved, const std::function<void(GameOptions&)>& configure)
    : TestPlayer(configure) {
    Store().SetInt("isTutorial", 3);
    for (std::size_t i = 0; i < ItemCatalogue().size(); ++i)
        Store().SetInt(fmt::format("ItemUnlocked_{}", i), 1);
    for (auto& booster : BoosterCatalogue()) booster.SetFirstUnlock(GetApp());
    Store().SetString("DailyReward_FreeClaimedDays", "1");
    // The caller's numbers go in last, so they replace any planted above: a saved `isTutorial` of
    // 0 overwrites the 3.
    for (const auto& [key, value] : saved) Store().SetInt(key, value);
    Store().Save();
}

void Veteran::Miss() {
    Touch({0.02f, 0.16f});
}

void Veteran::SpendLastBall() {
    // Set before the shot, so that this miss spends the only ball left.
    Game().totalBalls = 1;
    Miss();
}

void Veteran::ToppleEverything() {
    for (CubeHandler* cube : Game().currentLevelObj->GetInChildren<CubeHandler>()) cube->BrokeMe();
}

void Veteran::GoHome() {
    Tap("Open:QuitPanel");
    TapWhenReady("GoToHome");
    if (!WaitUntil([this] { return CanTap("Play"); })) throw std::runtime_error("the menu never came");
}

void Veteran::Relaunch() {
    Quit();
    Restart();
    EnterGame();
}

} // namespace Vantor
