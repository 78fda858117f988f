#pragma once

#include "daily_rewards/reward_icon_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

#include <array>

namespace Vantor::DailyRewards {

/// One row of the calendar: a day's number and its two lanes. Every reference is optional.
class DailyRewardDayCellView final : public Component {
public:
    /// Takes the day, and true for the premium lane.
    using ClaimCallback = std::function<void(int, bool)>;

    static constexpr std::array BoosterTypes{RewardType::RocketStrike, RewardType::Grenade,
                                             RewardType::ThreeBallShoot, RewardType::PlusFiveBalls};

    Handle<Text> dayLabel;
    Handle<Object> dayLableBG;

    /// Builds a `RewardIconView`. A lane's icons stand side by side, and shrink to fit their container.
    Template rewardIconPrefab;
    Handle<Object> premiumIconsContainer, freeIconsContainer;

    Handle<Group> freeLaneGroup;
    Handle<Object> freeLockedOverlay, freeClaimedOverlay, freeTodayHighlight;
    Handle<Object> premiumLockedOverlay, premiumClaimedOverlay, premiumTodayHighlight;
    Handle<Button> freeClaimButton, premiumClaimButton;
    Handle<Object> premiumLockedObject;

    /// For a row's art to refer to; `Setup` leaves them alone.
    Handle<Group> premiumLaneGroup;
    Handle<Object> premiumRequiresPassBadge, milestoneChestIcon;
    float inactiveLaneAlpha = 0.5f;

    int DayNumber() const { return _dayNumber; }

    void Setup(const DailyRewardDay& day, bool premiumUnlocked, const RewardIconRegistry& registry,
               DayCellState freeState, DayCellState premiumState, bool isCurrentDay,
               ClaimCallback onClaimClicked);

    /// Two or more boosters of one amount show as a single bundle, ahead of the other icons.
    void PopulateLane(const Handle<Object>& container, const std::vector<RewardEntry>& entries,
                      const RewardIconRegistry& registry);
    static void SetLaneOverlays(const Handle<Object>& locked, const Handle<Object>& claimed,
                                const Handle<Object>& highlight, DayCellState state, bool isToday);
    void WireClaimButton(const Handle<Button>& button, bool show, int day, bool premium);

private:
    int _dayNumber = 0;
    ClaimCallback _onClaimClicked;
};

} // namespace Vantor::DailyRewards
