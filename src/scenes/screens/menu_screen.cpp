/*
 * Builds the main menu and binds its buttons to the game manager. The bottom row puts Play in the
 * middle with a side button at 410 to the right; the matching place at -410 is returned, together
 * with the menu, for another feature to fill. The menu is hidden as soon as it is made, and the
 * handles the manager needs are stored in it along the way.
 */
#include "game/effects/tween_axis_rotator.h"
#include "scenes/screens/screen_kit.h"

namespace Vantor {
namespace {

constexpr float ButtonRowY = 250;
constexpr Vec2 SideButtonSize{176, 176};

void AddHeartCounter(const ScreenKit& kit, const Widget& menu) {
    const Widget pill = menu.PlainButton("HandleLifePanel", "pill", HeartCounterPlace,
                                         [click = kit.Click(), &game = kit.game] {
                                             click();
                                             game.HandleLifePanel();
                                         });
    kit.FillHeartCounter(pill);
    Object& more =
        pill.Icon("MoreHearts", ButtonSprite(Tone::Go), At(Anchor::Right, {-38, 0}, {128, 128})).GetObject();
    more.localScale = Vec3(0.64f); // any smaller a frame would be all corners
    Widget(more).Icon("Icon", "plus", At({0, 6}, {84, 84}));
    // Only the plus is listed to go during unlimited hearts; the pill and its count stay.
    kit.game.hideDuringUnlimitedHearts.emplace_back(more);
}

// Starts 6 degrees to one side and turns by 12, so the yoyo swings between -6 and 6, evenly about
// upright. Starting from 0 would make it lean to one side only.
void Rock(Object& object) {
    constexpr float reach = 6;
    object.localRotation = EulerRotation({0, 0, -reach});
    auto& rotator = object.Add<TweenAxisRotator>();
    rotator.rotationAxis = TweenAxisRotator::Axis::Z;
    rotator.rotationAmount = 2 * reach;
    rotator.ease = Ease::InOutSine;
    rotator.loops = -1;
    rotator.loopType = LoopType::Yoyo;
    rotator.playOnStart = true;
}

// The tools are built in every mode and only shown in test mode, so the session text's handle is
// set either way.
void AddTestTools(GameManager& game, const Widget& menu, bool isTestMode) {
    const Widget tools = menu.Box("TestTools", At(Anchor::Bottom, {0, ButtonRowY + 320}, {760, 80}));
    tools.Label("SessionCaption", "Session", 36, At({-280, 0}, {160, 60}));
    game.secssionCounterText = tools.Label("secssionCounterText", "", 36, At({-150, 0}, {100, 60}));
    tools.TextButton("ShowRemoveAdsInterstitial", "Test interstitial", Tone::Quiet, At({170, 0}, {400, 96}),
                     [&game] { game.ShowRemoveAdsInterstitial(); });
    tools.GetObject().SetShown(isTestMode);
}

} // namespace

GameScreens BuildMenu(const ScreenKit& kit, bool isTestMode) {
    GameManager& game = kit.game;
    const Widget menu = kit.column.Box("menuPanel");
    game.menuPanel = menu.GetObject();
    game.menuPanel->Hide();

    Bob(menu.Icon("Logo", "logo", At(Anchor::Top, {0, -390}, {810, 378})).GetObject(), {0, 18}, 1.6f);
    AddHeartCounter(kit, menu);
    kit.AddCoinCounter(menu);

    const Widget level =
        menu.Frame("Level", "ribbon_purple", At(Anchor::Bottom, {0, ButtonRowY + 185}, {560, 150}));
    kit.AddLevelLabel(level, 62, At({0, 14}, {360, 96}));
    const Widget play = menu.TextButton(
        "Play", "PLAY", Tone::Go, At(Anchor::Bottom, {0, ButtonRowY}, {540, 210}), [&game] { game.Play(); },
        "play");
    Breathe(play.GetObject(), 1.04f, 0.7f);

    // The menu is built before the level panel exists, so Open is given the member and not its
    // value, which is still unset here.
    const Widget boosters = menu.PlainButton("InitializeBoosterPanel", ButtonSprite(Tone::Calm),
                                             At(Anchor::Bottom, {410, ButtonRowY}, SideButtonSize),
                                             [open = kit.Open(&GameManager::BoosterPanel), &game] {
                                                 open();
                                                 game.InitializeBoosterPanel();
                                             });
    Rock(boosters.Icon("Icon", "booster_bundle", At({0, 14}, {140, 140})).GetObject());
    boosters.Label("Caption", "Boosters", 38, At(Anchor::Bottom, {0, 6}, {190, 56}));

    AddTestTools(game, menu, isTestMode);
    return {menu, At(Anchor::Bottom, {-410, ButtonRowY}, SideButtonSize)};
}

} // namespace Vantor
