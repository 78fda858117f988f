/*
 * Builds the daily reward calendar on two canvases of its own: one for the pop-up, one for the
 * icons that fly when a reward is claimed. BuildDailyRewards makes the manager, whose config the
 * panel shares, and the Add helpers create the widgets and store them in the panel's handles.
 * Order matters: the config and the icon registry are set before AddPopUp, since the footer reads
 * them, and the claim effect comes last, since it needs the scroll view and the pop-up made there.
 * Button handlers keep a reference to the panel, so it must outlive them.
 */
#include "scenes/screens/daily_reward_screen.h"

#include "daily_rewards/daily_reward_panel_ui.h"
#include "daily_rewards/reward_claim_fx_controller.h"
#include "game/flow/cues.h"
#include "scenes/daily_reward_calendar.h"
#include "scenes/screens/daily_reward_row.h"
#include "scenes/screens/screen_kit.h"

namespace Vantor {
namespace {

using namespace DailyRewards;

// Drawing order of the two canvases: flights at 20 pass over the calendar at 10.
constexpr int CalendarOrder = 10;
constexpr int FlightOrder = 20;
constexpr Vec2 DialogSize{1020, 1490};
constexpr float InnerWidth = 928;

Widget AddCanvas(App& app, std::string name, int order) {
    Object& root = app.scene.Create(std::move(name));
    root.Add<Canvas>(order);
    return Widget(root);
}

/// A picture that holds other elements and lets touches through.
Widget Plate(const Widget& parent, std::string name, Sprite sprite, const Placement& placement,
             Color tint = Color(1)) {
    return Widget(parent.Icon(std::move(name), std::move(sprite), placement, tint).GetObject());
}

void AddProgress(const Widget& dialog, DailyRewardPanelUI& panel) {
    const Widget bar = Plate(dialog, "ProgressBar", "bar_track", At(Anchor::Top, {-168, -146}, {580, 72}));
    panel.progressFillImage = bar.Icon("progressFillImage", "bar_fill", Fill());
    panel.progressText = bar.Label("progressText", "", 40, Fill({30, 6}));

    const Widget timer = Plate(dialog, "Countdown", "pill", At(Anchor::Top, {312, -146}, {290, 72}));
    timer.Icon("Clock", "clock", At(Anchor::Left, {14, 0}, {88, 88}));
    panel.countdownText = timer.Label("countdownText", "", 40, At({26, 0}, {206, 60}));
}

// The Unlock button takes the same place as the Premium title and is made after it, so it covers
// the title while shown and uncovers it when hidden.
void AddLaneTitles(const Widget& dialog, DailyRewardPanelUI& panel) {
    const auto place = [](float x) { return At(Anchor::Top, {x, -262}, {392, 112}); };
    const auto title = [&](const std::string& caption, Sprite icon, Tone tone, float x) {
        const Widget plate = Plate(dialog, caption + "Title", ButtonSprite(tone), place(x));
        plate.Icon("Icon", std::move(icon), At(Anchor::Left, {58, 6}, {72, 72}));
        plate.Label("Caption", caption, 46, At({32, 6}, {260, 80}));
    };
    title("Free", "gift", Tone::Calm, -RewardLaneOffset);
    title("Premium", "crown", Tone::Special, RewardLaneOffset);
    panel.buyButton = dialog
                          .TextButton(
                              "buyButton", "Unlock", Tone::Go, place(RewardLaneOffset),
                              [&panel] { PlayClick(panel.GetApp()); }, "crown")
                          .GetObject();
}

void AddList(const Widget& dialog, DailyRewardPanelUI& panel) {
    const Widget well =
        Plate(dialog, "Lanes", "rounded", At(Anchor::Top, {0, -796}, {InnerWidth, 930}), Palette::Ink);
    // Each backdrop spans a share of the well's width, and the negative size takes 12 off that
    // span: half of 928 is 464, so a lane is 452 wide.
    const auto lane = [&](const char* name, float from, float to, Color tint) {
        well.Icon(name, "rounded", {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .size = {-12, -12}}, tint);
    };
    lane("FreeBackdrop", 0, 0.5f, Palette::Sky);
    lane("PremiumBackdrop", 0.5f, 1, Palette::Grape);

    const Widget viewport = well.Box("scrollRect", Fill({6, 6}));
    panel.scrollRect = viewport.GetObject().Add<ScrollView>();
    // Anchored along the top edge with the pivot there too, so the content keeps the viewport's
    // width and any added height extends downwards.
    const Placement hanging{
        .anchorMin = Anchor::TopLeft, .anchorMax = Anchor::TopRight, .pivot = Anchor::Top};
    panel.pathContent = viewport.Box("pathContent", hanging).GetObject().Get<Rect>();
    panel.scrollRect->content = panel.pathContent;
    // The prefab is a function that fills in an empty object, so no row is made here.
    panel.nodePrefab = BuildDailyRewardRow;
    panel.verticalSpacing = RewardRowSpacing;
    panel.contentPadding = 270;
}

/// Shows what the last day pays, for as long as that day is out of view.
void AddFooter(const Widget& dialog, DailyRewardPanelUI& panel) {
    // The footer is laid over the invitation in the same strip, so hiding the footer is what
    // brings the invitation into view.
    const Placement strip = At(Anchor::Top, {0, -1344}, {InnerWidth, 146});
    dialog.Paragraph("Invitation", "Missed days never expire!", 44, strip);

    const Widget footer = Plate(dialog, "day30Footer", ButtonSprite(Tone::Special), strip);
    footer.Icon("Chest", panel.iconRegistry->milestoneChestIcon, At(Anchor::Left, {92, 10}, {124, 124}));
    // back() needs at least one day in the calendar. It takes the last entry by position, and the
    // caption prints whatever day number that entry carries.
    const DailyRewardDay& last = *panel.config->days.back();
    footer.Label("FooterDay", "Day " + std::to_string(last.day), 54, At({-150, 30}, {280, 64})).color =
        Palette::Sun;
    footer.Label("FooterCaption", "Grand prize", 36, At({-150, -20}, {280, 46}));
    // The footer borrows a day cell's view to draw a single lane, the premium one. The icon
    // builder is put in place before PopulateLane is called.
    auto& prize = footer.GetObject().Add<DailyRewardDayCellView>();
    prize.rewardIconPrefab = BuildRewardIcon;
    prize.PopulateLane(footer.Box("Prize", At({230, 8}, {390, 130})).GetObject(), last.premiumRewards,
                       *panel.iconRegistry);
    panel.day30Footer = footer.GetObject();
}

void AddUnclaimedHint(const Widget& dialog, DailyRewardPanelUI& panel) {
    const Widget hint = dialog.PlainButton("notificationObject", ButtonSprite(Tone::Offer),
                                           At(Anchor::Bottom, {0, 12}, {420, 104}), [&panel] {
                                               PlayClick(panel.GetApp());
                                               panel.ScrollToUnclaimed();
                                           });
    hint.Icon("Icon", "gift", At(Anchor::Left, {58, 8}, {76, 76}));
    panel.totalUnclaimText = hint.Label("totalUnclaimText", "", 42, At({40, 6}, {290, 64}));
    panel.notificationObject = hint.PopsIn().GetObject();
}

void AddPopUp(const Widget& column, DailyRewardPanelUI& panel) {
    const Dialog dialog(column, "PopUp", "Daily Rewards", DialogSize, Tone::Offer);
    dialog.GetObject().localPosition.y = -46; // below the counters, above a bottom sheet
    panel.PopUp = dialog.Root();
    AddProgress(dialog, panel);
    AddLaneTitles(dialog, panel);
    AddList(dialog, panel);
    AddFooter(dialog, panel);
    AddUnclaimedHint(dialog, panel);
    dialog.CloseButton([&panel] {
        PlayClick(panel.GetApp());
        panel.AnimateDisableNodes();
    });
}

/// The menu's counters lie under the shade, so the calendar shows its own in their places.
void AddCounters(const ScreenKit& kit, const Widget& popUp, RewardClaimFXController& effect) {
    // Each of the three counters doubles as the point where claimed rewards of its kind land,
    // which is why all of them are also stored as the effect's targets.
    const Widget hearts = Plate(popUp, "HeartCounter", "pill", HeartCounterPlace);
    effect.livesCounterTarget = kit.FillHeartCounter(hearts, "PopUp");
    effect.coinCounterTarget = kit.AddCoinCounter(popUp, "PopUp");
    effect.boosterInventoryTarget =
        popUp.Icon("BoosterBag", "booster_bundle", At(Anchor::Top, {-10, TopRowY + 10}, {130, 130}))
            .GetObject();
}

// Sits on the game's menu but drives the calendar's panel: it shows the pop-up before
// AnimateNodes, so that the rows move while in view. The badge and its count are handed to the
// panel.
void AddMenuButton(const Widget& menu, const Placement& placement, DailyRewardPanelUI& panel) {
    const Widget button = menu.IconButton("Open:PopUp", "calendar", Tone::Special, placement, [&panel] {
        PlayClick(panel.GetApp());
        panel.PopUp->Show();
        panel.AnimateNodes();
    });
    button.Label("Caption", "Daily", 40, At(Anchor::Bottom, {0, 2}, {170, 52}));
    const Widget badge = Plate(button, "unclaimedIcon", "badge", At(Anchor::TopRight, {-12, -10}, {76, 60}));
    panel.unclaimedIcon = badge.GetObject();
    panel.unlaimedText = badge.Label("unlaimedText", "", 38, Fill({12, 4}));
}

} // namespace

void BuildDailyRewards(GameManager& game, BoostersHandler& inventory, const GameScreens& screens) {
    App& app = game.GetApp();
    auto& manager = app.scene.Create("DailyRewardManager").Add<DailyRewardManager>();
    manager.config = std::make_shared<DailyRewardConfig>(DailyRewardCalendar());

    const Widget canvas = AddCanvas(app, "DailyRewards", CalendarOrder);
    auto& panel = canvas.GetObject().Add<DailyRewardPanelUI>();
    panel.manager = manager;
    // The same config object, not a copy, so the panel and the manager read one calendar.
    panel.config = manager.config;
    panel.iconRegistry = std::make_shared<RewardIconRegistry>(DailyRewardIcons());
    const Widget column = canvas.Column("Column");
    AddPopUp(column, panel);
    AddMenuButton(screens.menu, screens.spareButton, panel);

    const Widget flights = AddCanvas(app, "RewardFlights", FlightOrder);
    auto& effect = flights.GetObject().Add<RewardClaimFXController>();
    effect.manager = manager;
    effect.iconRegistry = panel.iconRegistry;
    effect.canvas = flights.GetObject().Get<Canvas>();
    // The image gets no sprite here, as this one builder serves whatever reward is flying.
    effect.flyIconPrefab = [](Object& icon) {
        icon.name = "FlyingReward";
        icon.Add<Rect>(At({0, 0}, {240, 240}));
        icon.Add<Image>();
    };
    effect.flightStartAnchor = panel.scrollRect->GetObject();
    effect.arcHeight = 120;
    // This kit is made only to lend its counter helpers to the calendar; its canvas and column are
    // the calendar's own, not the game's.
    AddCounters({game, inventory, canvas, column}, Widget(*panel.PopUp), effect);
    effect.onUnlimitedLivesLanded.Listen(game, [&game](float) { game.UpdateHeartUI(); });
}

} // namespace Vantor
