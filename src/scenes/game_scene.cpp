/*
 * Assembles the game scene around two objects, the booster inventory and the game manager. They
 * are made first, because the later builders take references to them and fill in their fields. The
 * play field is handed over before the screens are built.
 */
#include "notifications/notification_handler.h"
#include "scenes/cross_promo_setup.h"
#include "scenes/progression.h"
#include "scenes/scenes.h"
#include "scenes/screens/daily_reward_screen.h"
#include "scenes/screens/game_screens.h"
#include "scenes/screens/touch_effects.h"
#include "scenes/world/play_field.h"

namespace Vantor {
namespace {

// Takes the field by value, so that its lists and the rocket prefab can be moved out.
void BindPlayField(PlayField field, GameManager& game, BoostersHandler& inventory) {
    game.levels = std::move(field.levels);
    game.levelSpawnPoint = field.levelSpawnPoint;
    game.gameplayObject = field.gameplayObject;
    game.liveMenu = field.menuDiorama;
    game.spriteRenderer = std::move(field.backgrounds);
    game.fadeBGColor = Rgb(0xA9A2D6);

    inventory.rocketPrefab = std::move(field.rocketPrefab);
    inventory.rocketSpawnPoint = field.rocketSpawnPoint;
    inventory.rocketConvergePoint = field.rocketConvergePoint;
    inventory.blockLayer = field.cubeLayer;
}

} // namespace

void BuildGameScene(App& app, const Settings& settings) {
    // The inventory comes first, so that its counts are loaded when the first reset shows them.
    auto& inventory = app.scene.Create("BoostersHandler").Add<BoostersHandler>();
    // Has to be filled before the booster bar is built, which makes one button for each entry.
    inventory.boosterData = BoosterCatalogue();
    auto& game = app.scene.Create("GameManager").Add<GameManager>();
    game.items = ItemCatalogue();
    game.requestNotificationPermission = [&app] {
        NotificationHandler::Instance(app).RequestPermissionOnce();
    };

    BindPlayField(BuildPlayField(app), game, inventory);
    // The screens are an argument here, so they are complete before the daily rewards are built.
    BuildDailyRewards(game, inventory, BuildGameScreens(game, inventory, settings));
    BuildTouchEffects(app);
    if (settings.testMode) BuildCrossPromoTestPanel(app);
}

} // namespace Vantor
