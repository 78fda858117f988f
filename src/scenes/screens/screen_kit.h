#pragma once

#include "game/flow/game_manager.h"
#include "scenes/screens/flourishes.h"
#include "scenes/screens/game_screens.h"

namespace Vantor {

/// What each of the game's screens is built from.
struct ScreenKit {
    GameManager& game;
    BoostersHandler& inventory;
    Widget canvas; ///< The whole window.
    Widget column; ///< Its portrait middle, in front of whatever was added to `canvas` at the back.

    /// Button actions: the click alone, and the click and then showing a panel of the game's.
    Widget::Action Click() const;
    Widget::Action Open(Handle<Object> GameManager::*panel) const;

    void AddHomeButton(const Widget& parent) const;

    /// The balance, in the same corner of every screen; gives its coin. Over another screen's counter,
    /// `owner` tells the two texts apart.
    Object& AddCoinCounter(const Widget& parent, std::string_view owner = {}) const;

    /// Puts the count and the timer on a pill at `HeartCounterPlace`; gives the heart.
    Object& FillHeartCounter(const Widget& pill, std::string_view owner = {}) const;

    /// A heart with the count on it.
    Object& AddHeartCount(const Widget& parent, const Placement& placement,
                          std::string_view owner = {}) const;
    void AddHeartTimer(const Widget& parent, const Placement& placement, std::string_view owner = {}) const;
    void AddLevelLabel(const Widget& parent, float size, const Placement& placement) const;
};

/// How far below the top of the screen the counters and corner buttons are centred.
inline constexpr float TopRowY = -100;
inline const Placement HeartCounterPlace = At(Anchor::TopLeft, {245, TopRowY}, {330, 84});

/// A button that names what it sells on the left, and its price in coins on the right. Gives the price.
Text& AddPriceButton(const Widget& parent, std::string name, std::string goods, int price, Vec2 position,
                     Widget::Action action);

/// A button of the same size that pays with a video.
Widget AddVideoButton(const Widget& parent, std::string name, std::string caption, Vec2 position,
                      Widget::Action action);

/// A prize on a sunburst, in a well across the top of a dialog; gives the prize.
Image& AddShowcase(const Widget& dialog, std::string name, Sprite prize);

// One for each screen, from back to front.
GameScreens BuildMenu(const ScreenKit& kit, bool isTestMode);
void BuildPlayScreen(const ScreenKit& kit);
void BuildBoosterBar(const ScreenKit& kit, const Widget& playScreen);
void BuildTutorials(const ScreenKit& kit, const Widget& playScreen);
void BuildUnlockScreen(const ScreenKit& kit);
void BuildWinScreen(const ScreenKit& kit);
void BuildLevelPanel(const ScreenKit& kit);
void BuildOutOfBallsPanel(const ScreenKit& kit);
void BuildHeartPanels(const ScreenKit& kit);
void BuildMoreBoostersPanel(const ScreenKit& kit);
void BuildQuitPanel(const ScreenKit& kit);
void BuildTestTools(const ScreenKit& kit);
void BuildRefusalNotices(const ScreenKit& kit);
void BuildLoadingPanel(const ScreenKit& kit);

} // namespace Vantor
