/*
 * Supplies the button actions, counters and sale buttons that the game's screens share. Each
 * counter text is appended to a list on the GameManager, so several screens can carry the same
 * balance, heart count, timer or level number and all stay reachable from one place. The functions
 * that return a piece do so for callers that animate it, aim at it or change it later.
 */
#include "scenes/screens/screen_kit.h"

#include "game/flow/cues.h"

namespace Vantor {
namespace {

constexpr Vec2 OfferSize{680, 156};

// Tells apart texts of the same kind: "coinText" with owner "Shop" gives "coinText:Shop", and an
// empty owner leaves the name alone.
std::string Suffixed(std::string name, std::string_view owner) {
    return owner.empty() ? name : name.append(":").append(owner);
}

} // namespace

Widget::Action ScreenKit::Click() const {
    // Captures the app rather than `this`, so the action does not depend on the kit still existing
    // when the button is pressed.
    return [&app = game.GetApp()] { PlayClick(app); };
}

Widget::Action ScreenKit::Open(Handle<Object> GameManager::*panel) const {
    // The member pointer is followed at the press, not here, so a button can be made before its
    // panel is built. The field must be set by the time of the press.
    return [&game = game, panel] {
        PlayClick(game.GetApp());
        (game.*panel)->Show();
    };
}

void ScreenKit::AddHomeButton(const Widget& parent) const {
    parent.IconButton("Open:QuitPanel", "home", Tone::Calm, At(Anchor::TopLeft, {92, TopRowY}, {124, 124}),
                      Open(&GameManager::QuitPanel));
}

Object& ScreenKit::AddCoinCounter(const Widget& parent, std::string_view owner) const {
    const Widget pill = parent.Frame("CoinCounter", "pill", At(Anchor::TopRight, {-290, TopRowY}, {230, 84}));
    // Appends and does not replace, so calling this twice for one screen leaves two entries in the
    // list.
    game.coinText.emplace_back(pill.Label(Suffixed("coinText", owner), "", 46, At({24, 0}, {140, 70})));
    return pill.Icon("Coin", "coin", At(Anchor::Left, {14, 0}, {100, 100})).GetObject();
}

// The heart sits at the pill's left end and the timer is centred, both sized for a pill 84 high.
Object& ScreenKit::FillHeartCounter(const Widget& pill, std::string_view owner) const {
    AddHeartTimer(pill, At({4, 0}, {170, 68}), owner);
    return AddHeartCount(pill, At(Anchor::Left, {14, 0}, {128, 128}), owner);
}

Object& ScreenKit::AddHeartCount(const Widget& parent, const Placement& placement,
                                 std::string_view owner) const {
    const Widget heart(parent.Icon("Heart", "heart", placement).GetObject());
    // Text size and inset follow the heart's size: a heart of 128 gets text of 56.32 and a margin
    // of 19.2 on each side.
    game.heartText.emplace_back(heart.Label(Suffixed("heartText", owner), "", placement.size.y * 0.44f,
                                            Fill(placement.size * 0.15f)));
    return heart.GetObject();
}

void ScreenKit::AddHeartTimer(const Widget& parent, const Placement& placement,
                              std::string_view owner) const {
    game.timerText.emplace_back(
        parent.Label(Suffixed("timerText", owner), "", placement.size.y * 0.66f, placement));
}

void ScreenKit::AddLevelLabel(const Widget& parent, float size, const Placement& placement) const {
    game.levelNO.emplace_back(parent.Label("levelNO", "", size, placement));
}

// The parts are placed for a width of 680, measured from the middle: caption from -295 to 25, coin
// from 56 to 144, price from 147 to 297. Changing `OfferSize` means moving them too.
Text& AddPriceButton(const Widget& parent, std::string name, std::string goods, int price, Vec2 position,
                     Widget::Action action) {
    const Widget button = parent.PlainButton(std::move(name), ButtonSprite(Tone::Go), At(position, OfferSize),
                                             std::move(action));
    button.Label("Caption", std::move(goods), 60, At({-135, 7}, {320, 100}));
    button.Icon("Coin", "coin", At({100, 7}, {88, 88}));
    return button.Label("Price", std::to_string(price), 60, At({222, 7}, {150, 100}));
}

Widget AddVideoButton(const Widget& parent, std::string name, std::string caption, Vec2 position,
                      Widget::Action action) {
    return parent.TextButton(std::move(name), std::move(caption), Tone::Offer, At(position, OfferSize),
                             std::move(action), "video_ad");
}

Image& AddShowcase(const Widget& dialog, std::string name, Sprite prize) {
    const Widget well = dialog.Frame("Showcase", "panel_inset", At(Anchor::Top, {0, -300}, {740, 380}));
    AddSunburst(well, {0, 0}, 380, Palette::White);
    Image& image = well.Icon(std::move(name), std::move(prize), At({0, -6}, {280, 280}));
    // Bobs the prize alone; the well and the sunburst stay still.
    Bob(image.GetObject(), {0, 14}, 1.1f);
    return image;
}

} // namespace Vantor
