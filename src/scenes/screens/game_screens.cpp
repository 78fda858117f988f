/*
 * Creates the game's canvas and passes one kit through the builders, which add their panels and
 * bind them to the game manager. BuildMenu and BuildPlayScreen must come before the settings
 * buttons, which are attached to the panels those two create. The loading panel is built last.
 */
#include "engine/ui/canvas.h"
#include "scenes/screens/screen_kit.h"
#include "scenes/screens/settings_screen.h"

namespace Vantor {

GameScreens BuildGameScreens(GameManager& game, BoostersHandler& inventory, const Settings& settings) {
    Object& root = game.GetApp().scene.Create("GameCanvas");
    root.Add<Canvas>();
    const Widget canvas(root);
    const ScreenKit kit{game, inventory, canvas, canvas.Column("Screens")};

    const GameScreens screens = BuildMenu(kit, settings.testMode);
    BuildPlayScreen(kit);
    BuildUnlockScreen(kit);
    BuildWinScreen(kit);
    BuildLevelPanel(kit);
    BuildOutOfBallsPanel(kit);
    BuildHeartPanels(kit);
    BuildMoreBoostersPanel(kit);
    BuildQuitPanel(kit);

    Object& settingsPanel = BuildSettings(kit.column, settings);
    // std::ref is needed because a braced list cannot hold references. Both handles must already
    // be set, as they are dereferenced here.
    for (Object& screen : {std::ref(*game.menuPanel), std::ref(*game.gameplayTopBar)})
        Widget(screen).IconButton("Open:SettingsPanel", "settings", Tone::Calm,
                                  At(Anchor::TopRight, {-92, TopRowY}, {124, 124}),
                                  [click = kit.Click(), &settingsPanel] {
                                      click();
                                      settingsPanel.Show();
                                  });

    if (settings.testMode) BuildTestTools(kit);
    BuildRefusalNotices(kit);
    BuildLoadingPanel(kit);
    return screens;
}

} // namespace Vantor
