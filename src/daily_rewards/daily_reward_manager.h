#pragma once

#include "core/time.h"
#include "daily_rewards/daily_reward_config.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Vantor::DailyRewards {

using IntEvent = Event<int>;
using DayClaimedEvent = Event<int, bool>;
using RewardGrantedEvent = Event<const RewardEntry&, bool>;

/// The calendar's rules. One more day unlocks every interval from the first launch, whatever the player
/// claims, and each of its two lanes stays claimable until it is claimed.
class DailyRewardManager final : public Component {
public:
    /// Distinct day numbers, in the order in which they were added.
    using DaySet = std::vector<int>;

    std::shared_ptr<const DailyRewardConfig> config;

    std::string anchorUtcPrefKey = "DailyReward_AnchorUtcTicks";
    std::string freeClaimedDaysPrefKey = "DailyReward_FreeClaimedDays";
    std::string premiumClaimedDaysPrefKey = "DailyReward_PremiumClaimedDays";
    std::string completedDaysPrefKey = "DailyReward_CompletedDays";
    std::string completedCountedDaysPrefKey = "DailyReward_CompletedCountedDays";
    std::string premiumPurchasedPrefKey = "DailyReward_PremiumPurchased";

    /// The flag of the claim events is true for the premium lane.
    IntEvent OnDayUnlocked;
    DayClaimedEvent OnRewardClaimed;
    RewardGrantedEvent OnSingleRewardGranted;
    IntEvent OnDayFullyCompleted;
    Event<> OnPremiumPurchased;

    /// Follows `IsPremiumPurchased` unless another rule is set.
    std::function<bool()> IsPremiumUnlocked = [this] { return IsPremiumPurchased(); };

    /// From 1, with no upper bound.
    int ComputeCurrentDay();
    int CurrentDay() { return ComputeCurrentDay(); }
    const DailyRewardDay* GetTodayData();
    double IntervalHours() const;
    double SecondsUntilNextClaim();

    bool CanClaimFreeForDay(int day);
    bool CanClaimPremiumForDay(int day);
    bool CanClaimFree() { return CanClaimFreeForDay(CurrentDay()); }
    bool CanClaimPremium() { return CanClaimPremiumForDay(CurrentDay()); }
    bool CanClaim() { return CanClaimFree() || CanClaimPremium(); }

    /// False, with nothing changed, when the lane cannot be claimed. A claim is saved as one transaction.
    bool TryClaimFree(int dayNumber);
    bool TryClaimPremium(int dayNumber);

    /// Claims both of today's lanes; true when either was claimed.
    bool TryClaim();

    bool IsFreeClaimedForDay(int day) const;
    bool IsPremiumClaimedForDay(int day) const;
    bool FreeClaimedForCurrentDay() { return IsFreeClaimedForDay(CurrentDay()); }
    bool PremiumClaimedForCurrentDay() { return IsPremiumClaimedForDay(CurrentDay()); }
    int CompletedDays() const;

    bool IsPremiumPurchased() const;

    /// Opens the premium lane, at no price. False when it was open already.
    bool BuyPremium();

    /// Throws `std::runtime_error`, with nothing granted, when the scene has nothing to receive it.
    void GrantReward(const RewardEntry& reward);
    void MarkDayClaimed(const std::string& key, int day);

    /// Counts a day, once, when every lane that is open has been claimed.
    void CheckDayFullyCompleted(int day);

    DaySet LoadDaySet(const std::string& key) const;
    void SaveDaySet(const std::string& key, const DaySet& days);

    /// Starts the calendar now if its anchor is missing or unreadable.
    void EnsureAnchorInitialized();
    UtcTime ReadAnchorUtc() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    double SecondsSinceAnchor();
    bool HasDay(const std::string& key, int day) const;
    bool ClaimLane(int day, bool premium);

    int _lastNotifiedDay = -1;
};

} // namespace Vantor::DailyRewards
