/*
 * Builds one day's row of the reward list, with the free card on the left, the premium card on the
 * right and the day's medal between them, and also the small icon for a single reward. Both public
 * functions dress an object that the caller supplies. They leave the texts blank and store handles
 * in the view component, through which the content can be set later.
 */
#include "scenes/screens/daily_reward_row.h"

#include "daily_rewards/daily_reward_day_cell_view.h"
#include "daily_rewards/reward_icon_view.h"
#include "scenes/widgets.h"

namespace Vantor {
namespace {

constexpr Vec2 CardSize{364, 190};
constexpr Color PremiumTint = Rgb(0xFFE99A);

// Carries one card's handles from AddLane to the view, which has a separate set of fields for each
// lane.
struct Lane {
    Handle<Group> group;
    Handle<Object> icons, locked, claimed, highlight;
    Handle<Button> claim;
};

/// A veil over the card.
Widget AddOverlay(const Widget& card, std::string name, float strength) {
    return Widget(
        card.Icon(std::move(name), "rounded", Fill({3, 3}), Color(Vec3(Palette::Ink), strength)).GetObject());
}

// The name is a prefix: "free" gives objects such as freeClaimButton, matching the view's fields.
Lane AddLane(const Widget& row, const std::string& name, float x, Color tint) {
    const Widget card(row.Icon(name + "Lane", "card", At({x, 0}, CardSize), tint).GetObject());
    Lane lane;
    lane.group = card.GetObject().Add<Group>();
    // The negative margin lets the highlight reach 18 beyond the card on each side.
    lane.highlight = card.Icon(name + "TodayHighlight", "card_highlight", Fill({-18, -18})).GetObject();
    // The box is 364 - 36 = 328 wide, room for two reward icons of 156 side by side.
    lane.icons = card.Box(name + "IconsContainer", At({0, 14}, {CardSize.x - 36, 150})).GetObject();

    // Far weaker than the 0.55 of the claimed veil, so a locked card is dimmed much less.
    const Widget locked = AddOverlay(card, name + "LockedOverlay", 0.1f);
    locked.Icon("Lock", "lock", At(Anchor::TopRight, {-22, -22}, {62, 62}));
    lane.locked = locked.GetObject();

    const Widget claimed = AddOverlay(card, name + "ClaimedOverlay", 0.55f);
    claimed.Icon("Check", "check", At({0, 4}, {116, 116}));
    lane.claimed = claimed.GetObject();

    // The whole card takes the tap; the green tab only says so.
    const Widget claim = card.PlainButton(name + "ClaimButton", {}, Fill(), {});
    const Widget tab(
        claim.Icon("Tab", ButtonSprite(Tone::Go), At(Anchor::Bottom, {0, 10}, {196, 68})).GetObject());
    tab.Label("Caption", "Claim", 36, At({0, 4}, {170, 52}));
    lane.claim = claim.GetObject().Get<Button>();
    return lane;
}

} // namespace

void BuildDailyRewardRow(Object& object) {
    object.name = "DayRow";
    // The lanes' centres lie one offset to either side of the middle, and half a card sticks out
    // beyond each, hence two offsets plus one card width.
    object.Add<Rect>(At({0, 0}, {2 * RewardLaneOffset + CardSize.x, CardSize.y}));
    auto& view = object.Add<DailyRewards::DailyRewardDayCellView>();
    // The view gets the function itself, so it can build as many icons as a day needs.
    view.rewardIconPrefab = BuildRewardIcon;
    const Widget row(object);

    const Lane free = AddLane(row, "free", -RewardLaneOffset, Palette::White);
    view.freeLaneGroup = free.group;
    view.freeIconsContainer = free.icons;
    view.freeLockedOverlay = free.locked;
    view.freeClaimedOverlay = free.claimed;
    view.freeTodayHighlight = free.highlight;
    view.freeClaimButton = free.claim;

    const Lane premium = AddLane(row, "premium", RewardLaneOffset, PremiumTint);
    view.premiumLaneGroup = premium.group;
    view.premiumIconsContainer = premium.icons;
    view.premiumLockedOverlay = premium.locked;
    view.premiumClaimedOverlay = premium.claimed;
    view.premiumTodayHighlight = premium.highlight;
    view.premiumClaimButton = premium.claim;
    // Lane doesn't keep the card's widget, so the card is reached through its group.
    view.premiumLockedObject =
        Widget(premium.group->GetObject())
            .Icon("premiumLockedObject", "crown", At(Anchor::TopLeft, {28, -18}, {72, 72}))
            .GetObject();

    // Three discs make the medal: 122 across, then a rim of 110 and a face of 96.
    const Widget medal(row.Icon("dayLableBG", "circle", At({0, 0}, {122, 122}), Palette::Ink).GetObject());
    medal.Icon("Rim", "circle", Fill({6, 6}), Palette::Tangerine);
    medal.Icon("Face", "circle", At({0, 3}, {96, 96}), Palette::Sun);
    view.dayLableBG = medal.GetObject();
    view.dayLabel = medal.Label("dayLabel", "", 56, At({0, 3}, {92, 80}));
}

void BuildRewardIcon(Object& object) {
    object.name = "RewardIcon";
    object.Add<Rect>(At({0, 0}, {156, 150}));
    auto& view = object.Add<RewardIconView>();
    const Widget widget(object);
    view.icon = widget.Icon("icon", {}, At({0, 14}, {122, 122}));
    // The chip spans y -65 to -19 and so laps over the foot of the icon, which ends at -47.
    const Widget chip(widget.Icon("Chip", "pill", At({0, -42}, {122, 46})).GetObject());
    view.amountLabel = chip.Label("amountLabel", "", 38, Fill({10, 0}));
}

} // namespace Vantor
