/*
 * Builds the panels that offer something when the player runs short of balls, hearts or boosters,
 * plus two brief notices for a refused purchase or video. Each dialog's root goes to a handle in
 * the game manager, and the buttons call back into the manager. Coin counters hang on the root
 * rather than on the dialog's own card. The booster dialog is a blank form: its title, picture,
 * text and purchase actions are left for the manager to set.
 */
#include "scenes/screens/screen_kit.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

// Used for both the caption and the grant, so the two cannot differ.
constexpr int BallsForVideo = 5;

/// The hearts as they stand, where the prize of a showcase would be.
void AddHeartShowcase(const ScreenKit& kit, const Dialog& panel) {
    kit.AddHeartCount(Widget(AddShowcase(panel, "Hearts", "glow").GetObject()), At({0, 0}, {290, 290}),
                      panel.Root().name);
}

/// Hidden at first.
Widget AddNotice(const ScreenKit& kit, std::string name, Sprite icon, std::string message) {
    const Widget notice(
        kit.column.Icon(std::move(name), ButtonSprite(Tone::Danger), At({0, 260}, {860, 170})).GetObject());
    notice.PopsIn().Icon("Icon", std::move(icon), At(Anchor::Left, {120, 10}, {150, 150}));
    notice.Label("Message", std::move(message), 64, At({80, 7}, {600, 110}));
    notice.GetObject().Hide();
    return notice;
}

} // namespace

// This dialog is given no close button: the player leaves it by buying, by watching a video, by
// giving up or by the home button.
void BuildOutOfBallsPanel(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Dialog panel(kit.column, "purchaseBallPanel", "Out of balls!", {900, 1260}, Tone::Danger);
    game.purchaseBallPanel = panel.Root();
    kit.AddCoinCounter(Widget(panel.Root()), panel.Root().name);
    kit.AddHomeButton(Widget(panel.Root()));

    AddShowcase(panel, "Balls", "balls");
    panel.Paragraph("Message", "So close! Keep going?", 52, At({0, 76}, {740, 90}));
    AddPriceButton(panel, "BuyBalls", fmt::format("+{} balls", GameManager::BallPackSize),
                   GameManager::BallPackPrice, {0, -70}, [&game] { game.BuyBalls(); });
    AddVideoButton(panel, "AddBallsonAds", fmt::format("+{} balls free", BallsForVideo), {0, -250},
                   [&game] { game.AddBallsonAds(BallsForVideo); });
    panel.TextButton(
        "LevelFailed", "Give up", Tone::Calm, At({-80, -440}, {440, 130}), [&game] { game.LevelFailed(); },
        "heart_broken");
    kit.AddHeartCount(panel, At({240, -440}, {130, 130}), panel.Root().name);
}

void BuildHeartPanels(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Dialog shop(kit.column, "heartPurchasePanel", "More hearts", {900, 1120}, Tone::Danger);
    game.heartPurchasePanel = shop.Root();
    kit.AddCoinCounter(Widget(shop.Root()), shop.Root().name);
    AddHeartShowcase(kit, shop);

    const Widget timer = shop.Frame("Timer", "pill", At({14, -5}, {300, 84}));
    timer.Icon("Clock", "clock", At(Anchor::Left, {10, 0}, {104, 104}));
    kit.AddHeartTimer(timer, At({24, 0}, {200, 76}), shop.Root().name);
    // The price is read once, here, so costOfSingleHeart must have its value before the panel is
    // built.
    Text& price = AddPriceButton(shop, "BuyHeart", "Refill", game.costOfSingleHeart, {0, -170},
                                 [&game] { game.BuyHeart(); });
    // AddPriceButton returns the price text, whose parent is the button. Listing the parent takes
    // away the whole button and not just the number.
    game.hideDuringUnlimitedHearts.emplace_back(price.GetObject().Parent());
    AddVideoButton(shop, "AdHeart", "+1 heart free", {0, -355}, [&game] { game.AdHeart(); });
    shop.CloseButton(kit.Click());

    const Dialog full(kit.column, "heartMaxPanel", "Hearts", {900, 760}, Tone::Danger);
    game.heartMaxPanel = full.Root();
    AddHeartShowcase(kit, full);
    full.Paragraph("Message", "Your hearts are full.\nGo and topple something!", 50,
                   At({0, -205}, {740, 150}));
    full.CloseButton(kit.Click());
}

void BuildMoreBoostersPanel(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Dialog panel(kit.column, "moreBoosterRoot", "", {900, 1160}, Tone::Special);
    game.moreBoosterRoot = panel.Root();
    kit.AddCoinCounter(Widget(panel.Root()), panel.Root().name);
    game.BoosterTitle = panel.Title();
    game.BoosterTitle->GetObject().name = "BoosterTitle";
    game.boosterImage = AddShowcase(panel, "boosterImage", {});
    game.BoosterInfo = panel.Paragraph("BoosterInfo", "", 46, At({0, -5}, {740, 150}));

    // The game gives these two their actions, for whichever booster ran out.
    game.coinsButtonText = AddPriceButton(panel, "buyWithCoinsButton", "Buy one", 0, {0, -190}, {});
    game.coinsButtonText->GetObject().name = "coinsButtonText";
    // As in the heart shop, the button is reached through the parent of its price text.
    game.buyWithCoinsButton = game.coinsButtonText->GetObject().Parent()->Get<Button>();
    game.buyWithAdButton =
        AddVideoButton(panel, "buyWithAdButton", "Get one free", {0, -375}, {}).GetObject().Get<Button>();
    panel.CloseButton([click = kit.Click(), &game] {
        click();
        game.CloseBoostersPanel();
    });
}

void BuildRefusalNotices(const ScreenKit& kit) {
    GameManager& game = kit.game;
    const Widget noCoins = AddNotice(kit, "notEnoughCoinsPanel", "coins_small", "Not enough coins!");
    // A button with no picture over the whole notice, so a tap anywhere on it dismisses it.
    noCoins.PlainButton("HideNotEnoughPanel", {}, Fill(), [&game] { game.HideNotEnoughPanel(); });
    game.notEnoughCoinsPanel = noCoins.GetObject();

    // Ads are not even loaded in the first levels; without this their buttons would seem dead.
    Object& noAd = AddNotice(kit, "noAdNotice", "video_ad", "No video right now").GetObject();
    // The notice stays for one second, timed by the game manager. It is captured by reference, so
    // it must not be destroyed while the delay is pending.
    game.onAdUnavailable.Listen(noAd, [&game, &noAd] {
        noAd.Show();
        game.After(1, [&noAd] { noAd.Hide(); });
    });
}

} // namespace Vantor
