#pragma once

#include "engine/storage/prefs.h"

#include <array>
#include <map>

namespace Vantor {

/// Every stored key of the player's progress and money: each reward beside its mark, each purchase beside its
/// price, each payment beside the record that stops it being paid twice.
inline constexpr std::array ProgressKeys{
    "CurrentLevel",
    "isTutorial",
    "Coins",
    "Hearts",
    "HeartTimer",
    "UnlimitedHeartsUntil",
    "Booster_DoubleBalls",
    "Booster_DoubleBalls_firstUnlock",
    "Booster_TripleRockets",
    "Booster_TripleRockets_firstUnlock",
    "Booster_Grenade",
    "Booster_Grenade_firstUnlock",
    "Booster_BurstFire",
    "Booster_BurstFire_firstUnlock",
    "Booster_AdditionalBalls",
    "Booster_AdditionalBalls_firstUnlock",
    "DailyReward_AnchorUtcTicks",
    "DailyReward_FreeClaimedDays",
    "DailyReward_PremiumClaimedDays",
    "DailyReward_CompletedDays",
    "DailyReward_CompletedCountedDays",
    "DailyReward_PremiumPurchased",
    "Notif_PendingReward",
    "Notif_LastRewardDay",
    "Notif_ClaimedFireTicks",
    "WinCoinsOwed",
    "FiveBallsOwed",
    "AdRewardOwed",
};

/// The booked reminders that carry a reward, each under its instant.
inline constexpr const char* ReminderLedgerKey = "Notif_RewardLedger";

/// Stored values as text, by key; a key that is not stored is absent.
using Stored = std::map<std::string, std::string>;

/// A stored value as text, whichever type it has.
inline std::string TextOf(const Prefs& prefs, const char* key) {
    return prefs.GetString(key, std::to_string(prefs.GetInt(key)));
}

} // namespace Vantor
