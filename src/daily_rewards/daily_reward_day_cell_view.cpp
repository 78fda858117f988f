/*
 * Fills one calendar row from a day's data and the states worked out by the caller. Each setup
 * rebuilds the icons of both lanes, switches the overlays and wires the claim buttons, so it can
 * be repeated on the same row. A click goes back to the caller through the stored callback, with
 * the day and the lane; the row itself grants nothing.
 */
#include "daily_rewards/daily_reward_day_cell_view.h"

#include "daily_rewards/reward_icon_view.h"
#include "engine/app.h"
#include "engine/ui/rect.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor::DailyRewards {
namespace {

constexpr float IdleLabelScale = 0.7f;

bool IsBooster(const RewardEntry& entry) {
    return std::ranges::count(DailyRewardDayCellView::BoosterTypes, entry.type) > 0;
}

/// The amount that two or more boosters all share.
std::optional<int> BundleAmount(std::vector<RewardEntry> entries) {
    // The list was taken by value, so dropping the other rewards leaves the caller's entries
    // alone.
    std::erase_if(entries, std::not_fn(IsBooster));
    if (entries.size() < 2) return std::nullopt;
    const int amount = entries.front().amount;
    // Differing amounts cannot be told by one number, so the boosters then keep their own icons.
    if (std::ranges::count(entries, amount, &RewardEntry::amount) != std::ssize(entries)) return std::nullopt;
    return amount;
}

// An element without a rectangle counts as having no width.
float WidthOf(const Object& element) {
    const Rect* rect = element.Get<Rect>();
    return rect ? rect->Size().x : 0;
}

void LineUpChildren(const Object& container) {
    float width = 0;
    for (const Object* child : container.Children()) width += WidthOf(*child);
    // Icons only ever shrink; a row that already fits keeps its full size.
    const float scale = width > WidthOf(container) ? WidthOf(container) / width : 1;

    // Positions are worked out at full size around the centre, then scaled. Three icons of 100 in
    // a container of 240 give a scale of 0.8 and centres at -100, 0 and 100, which become -80, 0
    // and 80.
    float left = -width / 2;
    for (Object* child : container.Children()) {
        child->localPosition.x = (left + WidthOf(*child) / 2) * scale;
        child->localScale = Vec3(scale);
        left += WidthOf(*child);
    }
}

} // namespace

void DailyRewardDayCellView::Setup(const DailyRewardDay& day, bool premiumUnlocked,
                                   const RewardIconRegistry& registry, DayCellState freeState,
                                   DayCellState premiumState, bool isCurrentDay,
                                   ClaimCallback onClaimClicked) {
    _dayNumber = day.day;
    // Kept in a field because the click listeners read it when they run, not when they are wired.
    _onClaimClicked = std::move(onClaimClicked);
    if (dayLabel) dayLabel->text = std::to_string(day.day);
    PopulateLane(premiumIconsContainer, day.premiumRewards, registry);
    PopulateLane(freeIconsContainer, day.freeRewards, registry);

    if (freeLaneGroup) freeLaneGroup->alpha = 1;
    SetLaneOverlays(freeLockedOverlay, freeClaimedOverlay, freeTodayHighlight, freeState, isCurrentDay);
    SetLaneOverlays(premiumLockedOverlay, premiumClaimedOverlay, premiumTodayHighlight, premiumState,
                    isCurrentDay);
    // Follows ownership of the premium lane alone, whereas the overlays above follow the state of
    // this day.
    if (premiumLockedObject) premiumLockedObject->SetShown(!premiumUnlocked);

    // Only `Claimable` opens a button; `Today` does not, even on the current day.
    const bool isFreeOpen = freeState == DayCellState::Claimable;
    const bool isPremiumOpen = premiumState == DayCellState::Claimable;
    if (dayLableBG)
        dayLableBG->localScale = Vec3(isFreeOpen || isPremiumOpen || isCurrentDay ? 1 : IdleLabelScale);
    WireClaimButton(freeClaimButton, isFreeOpen, day.day, false);
    WireClaimButton(premiumClaimButton, isPremiumOpen, day.day, true);
}

void DailyRewardDayCellView::PopulateLane(const Handle<Object>& container,
                                          const std::vector<RewardEntry>& entries,
                                          const RewardIconRegistry& registry) {
    if (!container) return;
    // Iterates over a copy, since destroying a child changes the container's own list. The old
    // icons must be gone before the layout below measures the children.
    for (Object* old : std::vector(container->Children())) old->DestroyNow();
    if (!rewardIconPrefab) return;

    const auto addIcon = [&] {
        // The prefab has to carry a `RewardIconView`, as the result is used without a check.
        return Handle<RewardIconView>(
            GetApp().scene.Spawn(rewardIconPrefab, *container).Get<RewardIconView>());
    };
    // Two rockets, two grenades and 100 coins give a bundle of 2 and then the coins. Two rockets
    // and three grenades give no bundle, so each entry gets its own icon. The same happens when
    // the registry has no bundle icon.
    const auto bundle = registry.allBoostersBundleIcon ? BundleAmount(entries) : std::nullopt;
    if (bundle) addIcon()->SetupBundle(*bundle, registry.GetAllBoostersBundleIcon(), "Boosters");
    for (const RewardEntry& entry : entries)
        if (!bundle || !IsBooster(entry)) addIcon()->Setup(entry, registry);
    LineUpChildren(*container);
}

void DailyRewardDayCellView::SetLaneOverlays(const Handle<Object>& locked, const Handle<Object>& claimed,
                                             const Handle<Object>& highlight, DayCellState state,
                                             bool isToday) {
    // The states `Today` and `Claimable` show neither overlay. The highlight depends on the day
    // alone, so it can appear together with either of them.
    if (locked) locked->SetShown(state == DayCellState::Locked);
    if (claimed) claimed->SetShown(state == DayCellState::Claimed);
    if (highlight) highlight->SetShown(isToday);
}

void DailyRewardDayCellView::WireClaimButton(const Handle<Button>& button, bool show, int day, bool premium) {
    if (!button) return;
    // The name carries lane and day, for example "freeClaimButton:3", and is set even when the
    // button stays hidden.
    button->GetObject().name = fmt::format("{}ClaimButton:{}", premium ? "premium" : "free", day);
    button->GetObject().SetShown(show);
    if (!show) return;
    // Drops the listeners of earlier setups, so that one click makes one claim. This clears
    // listeners added by others as well.
    button->onClick.Clear();
    button->onClick.Listen(*this, [this, day, premium] {
        // A copy, because a claim sets this row up again while the callback runs.
        if (const ClaimCallback claim = _onClaimClicked) claim(day, premium);
    });
}

} // namespace Vantor::DailyRewards
