/*
 * Runs the daily calendar: it derives the current day from the time since a stored anchor, and
 * pays out the free and premium lanes of the days reached so far. Its lasting state is in the
 * preferences: the anchor, the purchase flag, a list of claimed days for each lane, and the days
 * already counted as complete. A claim passes the eligibility check, marks the day, grants the
 * rewards one by one, raises its events and finally checks whether the day is complete. The
 * current day is computed from the clock each time, so no timer has to be kept running.
 */
#include "daily_rewards/daily_reward_manager.h"

#include "core/log.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "daily_rewards/daily_reward_panel_ui.h"
#include "game/boosters/boosters_handler.h"
#include "game/flow/game_manager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace Vantor::DailyRewards {
namespace {

// Keeps the interval above zero, because it is used as a divisor. It equals 36 seconds.
constexpr double ShortestIntervalHours = 0.01;

void Raise(Prefs& prefs, const std::string& key, int by) {
    // A total that reaches the limit of an int stays there instead of overflowing.
    prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), by));
}

void GrantCoins(App& app, int amount) {
    GameManager* game = GameManager::Instance(app);
    // Throwing, rather than returning quietly, lets `ClaimLane` log the reward as skipped.
    if (!game) throw std::runtime_error("there is no game manager");
    game->AddCoins(amount);
}

void GrantBooster(App& app, BoostersHandler::BoosterType type, int amount) {
    BoostersHandler* inventory = BoostersHandler::Instance(app);
    // A missing inventory and a missing booster end in the same failure.
    auto* booster = inventory ? inventory->Find(type) : nullptr;
    if (!booster) throw std::runtime_error("there is no such booster");
    booster->AddAmount(app, amount);
}

} // namespace

void DailyRewardManager::OnCreate() {
    // Sets the starting point, so that the first frame does not announce a day that was already
    // open at launch.
    _lastNotifiedDay = ComputeCurrentDay();
}

void DailyRewardManager::OnFirstFrame() {
    if (auto* panel = DailyRewardPanelUI::Instance(GetApp())) panel->RefreshAll();
}

void DailyRewardManager::OnFrame() {
    const int day = ComputeCurrentDay();
    // The new day is stored before the event is raised, so a change is announced once. If several
    // days pass between two frames, only the latest is announced.
    if (std::exchange(_lastNotifiedDay, day) != day) OnDayUnlocked.Raise(day);
}

void DailyRewardManager::EnsureAnchorInitialized() {
    App& app = GetApp();
    // A valid anchor is never replaced, as that would restart the calendar. Text that is missing
    // or does not parse is replaced by the present time.
    if (!config || ParseTickText(app.prefs.GetString(anchorUtcPrefKey))) return;
    app.prefs.SetString(anchorUtcPrefKey, TickText(app.clock.UtcNow()));
    app.prefs.Save();
}

UtcTime DailyRewardManager::ReadAnchorUtc() const {
    // Falls back to the present when there is no readable anchor, as can happen without a config,
    // so about no time has passed.
    return ParseTickText(GetApp().prefs.GetString(anchorUtcPrefKey)).value_or(GetApp().clock.UtcNow());
}

double DailyRewardManager::SecondsSinceAnchor() {
    // Must come before the read, so that a first run measures from the anchor it has just stored.
    EnsureAnchorInitialized();
    const UtcTime anchor = ReadAnchorUtc();
    return ToSeconds(GetApp().clock.UtcNow() - anchor);
}

double DailyRewardManager::IntervalHours() const {
    return config ? std::max<double>(ShortestIntervalHours, config->claimIntervalHours) : 24;
}

int DailyRewardManager::ComputeCurrentDay() {
    if (!config) return 1;
    // Rounds down to whole intervals and counts from 1: with 24 hours, 50 hours since the anchor
    // make 2.08 intervals, hence day 3. A clock set back before the anchor still gives day 1.
    return std::max(1, RoundToInt(std::floor(SecondsSinceAnchor() / 3600 / IntervalHours()) + 1));
}

double DailyRewardManager::SecondsUntilNextClaim() {
    const double period = IntervalHours() * 3600;
    // What is left of the running interval: 50 hours into 24-hour periods is 2 hours into the
    // third, leaving 22 hours or 79200 seconds.
    return std::max(0.0, period - std::fmod(SecondsSinceAnchor(), period));
}

const DailyRewardDay* DailyRewardManager::GetTodayData() {
    return config ? config->GetDay(CurrentDay()) : nullptr;
}

bool DailyRewardManager::CanClaimFreeForDay(int day) {
    // Earlier days that were missed stay claimable; only days not yet reached are refused.
    return day >= 1 && day <= CurrentDay() && !IsFreeClaimedForDay(day);
}

bool DailyRewardManager::CanClaimPremiumForDay(int day) {
    return IsPremiumUnlocked() && day >= 1 && day <= CurrentDay() && !IsPremiumClaimedForDay(day);
}

bool DailyRewardManager::TryClaimFree(int dayNumber) {
    return CanClaimFreeForDay(dayNumber) && ClaimLane(dayNumber, false);
}

bool DailyRewardManager::TryClaimPremium(int dayNumber) {
    return CanClaimPremiumForDay(dayNumber) && ClaimLane(dayNumber, true);
}

bool DailyRewardManager::TryClaim() {
    const int day = CurrentDay();
    const bool claimedFree = TryClaimFree(day);
    // The premium claim is written first so that it is attempted even when the free one succeeded;
    // the other order would skip it by short circuit.
    return TryClaimPremium(day) || claimedFree;
}

bool DailyRewardManager::ClaimLane(int day, bool premium) {
    const DailyRewardDay* entry = config ? config->GetDay(day) : nullptr;
    // Checked before anything is marked, so a day with an empty slot is not used up.
    if (!entry) {
        Log::Warning("DailyRewardManager: no config found for day {}.", day);
        return false;
    }

    // Marked first, in the same transaction as the grants, so that nothing paid is ever claimable again.
    const Prefs::Batch batch(GetApp().prefs);
    MarkDayClaimed(premium ? premiumClaimedDaysPrefKey : freeClaimedDaysPrefKey, day);
    for (const RewardEntry& reward : premium ? entry->premiumRewards : entry->freeRewards) {
        try {
            GrantReward(reward);
        } catch (const std::exception& error) {
            Log::Warning("DailyRewardManager: skipped {} of day {}: {}.", reward.GetDisplayLabel(), day,
                         error.what());
            // A failed reward does not hold back the ones after it, and the claim still returns
            // true.
            continue;
        }
        // The reward is paid by now, so a listener's fault must neither stop the claim nor call it skipped.
        try {
            OnSingleRewardGranted.Raise(reward, premium);
        } catch (const std::exception& error) {
            Log::Error("DailyRewardManager: a listener failed after {} of day {} was granted: {}.",
                       reward.GetDisplayLabel(), day, error.what());
        }
    }
    // Raised once per claim, after its rewards, and still inside the batch, which lasts until the
    // method returns.
    OnRewardClaimed.Raise(day, premium);
    CheckDayFullyCompleted(day);
    return true;
}

void DailyRewardManager::GrantReward(const RewardEntry& reward) {
    using Booster = BoostersHandler::BoosterType;
    App& app = GetApp();
    // Unlimited lives are counted in whole minutes, the other types in pieces. This figure serves
    // both the grant and the running total below.
    const int amount =
        reward.type == RewardType::UnlimitedLives ? RoundToInt(reward.unlimitedLivesMinutes) : reward.amount;
    switch (reward.type) {
    case RewardType::Coins: GrantCoins(app, amount); break;
    case RewardType::RocketStrike: GrantBooster(app, Booster::TripleRockets, amount); break;
    case RewardType::Grenade: GrantBooster(app, Booster::Grenade, amount); break;
    case RewardType::ThreeBallShoot: GrantBooster(app, Booster::BurstFire, amount); break;
    case RewardType::PlusFiveBalls: GrantBooster(app, Booster::AdditionalBalls, amount); break;
    case RewardType::UnlimitedLives: GameManager::GrantUnlimitedHearts(app, amount); break;
    }
    // Comes after the grant, so a reward that throws is not added to its total.
    if (!reward.prefKey.empty()) Raise(app.prefs, reward.prefKey, amount);
}

void DailyRewardManager::CheckDayFullyCompleted(int day) {
    // Without premium the free lane alone completes a day.
    const bool isComplete = IsFreeClaimedForDay(day) && (!IsPremiumUnlocked() || IsPremiumClaimedForDay(day));
    // The separate list prevents a second count. A day completed through its free lane, whose
    // premium lane is claimed after a later purchase, passes the first test again but is already
    // listed.
    if (!isComplete || HasDay(completedCountedDaysPrefKey, day)) return;
    MarkDayClaimed(completedCountedDaysPrefKey, day);
    Raise(GetApp().prefs, completedDaysPrefKey, 1);
    OnDayFullyCompleted.Raise(day);
}

int DailyRewardManager::CompletedDays() const {
    return GetApp().prefs.GetInt(completedDaysPrefKey);
}

bool DailyRewardManager::IsPremiumPurchased() const {
    return GetApp().prefs.GetInt(premiumPurchasedPrefKey) == 1;
}

bool DailyRewardManager::BuyPremium() {
    // A repeated purchase changes nothing and raises no event.
    if (IsPremiumPurchased()) return false;
    GetApp().prefs.SetInt(premiumPurchasedPrefKey, 1);
    GetApp().prefs.Save();
    // Raised after the flag is saved, so listeners already find premium purchased.
    OnPremiumPurchased.Raise();
    return true;
}

bool DailyRewardManager::IsFreeClaimedForDay(int day) const {
    return HasDay(freeClaimedDaysPrefKey, day);
}

bool DailyRewardManager::IsPremiumClaimedForDay(int day) const {
    return HasDay(premiumClaimedDaysPrefKey, day);
}

bool DailyRewardManager::HasDay(const std::string& key, int day) const {
    return std::ranges::count(LoadDaySet(key), day) > 0;
}

void DailyRewardManager::MarkDayClaimed(const std::string& key, int day) {
    DaySet days = LoadDaySet(key);
    // Each day is stored once, in the order in which the days were marked.
    if (std::ranges::count(days, day) == 0) days.push_back(day);
    SaveDaySet(key, days);
}

DailyRewardManager::DaySet DailyRewardManager::LoadDaySet(const std::string& key) const {
    DaySet days;
    const std::string text = GetApp().prefs.GetString(key);
    for (const std::string_view piece : Split(text, ',')) {
        const auto day = ParseInteger(piece);
        // Pieces that are no number, do not fit an int or repeat an earlier day are dropped:
        // "1,2,x,2" loads as 1 and 2. The range check comes before the cast, which could otherwise
        // turn a huge number into a wrong day.
        if (day && std::in_range<int>(*day) && std::ranges::count(days, *day) == 0)
            days.push_back(static_cast<int>(*day));
    }
    return days;
}

void DailyRewardManager::SaveDaySet(const std::string& key, const DaySet& days) {
    // Writes the comma-separated form that `LoadDaySet` reads, such as "1,2,5".
    GetApp().prefs.SetString(key, fmt::to_string(fmt::join(days, ",")));
}

} // namespace Vantor::DailyRewards
