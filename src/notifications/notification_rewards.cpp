/*
 * Stores the payload of a tapped notification and later pays the coins or unlimited-hearts minutes
 * it names. CheckLaunchedFromNotification only writes the text to the preferences.
 * ClaimPendingRewardIfAny reads it back, or falls back to the ledger filled by scheduling, and
 * asks MayPay before it calls Pay. The tap check has to run first, or the claim finds no pending
 * text and searches the ledger instead. The day of the last reward and the fire ticks of the last
 * claim are kept in the preferences, so both guards hold across launches.
 */
#include "core/numbers.h"
#include "core/strings.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "notifications/notification_handler.h"
#include "services/notification_service.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

/// Takes any positive tick count, even one beyond the last instant.
double HoursSince(std::int64_t ticks, UtcTime now) {
    // A fire instant still ahead gives a negative result, which both callers reject. 7200 seconds
    // give 2.0.
    return ToSeconds(Ticks(TickCount(now) - ticks)) / 3600;
}

} // namespace

void NotificationHandler::CheckLaunchedFromNotification() {
    InitCenter();
    const auto tapped = Center().LastTapped();
    if (!tapped) return;

    const std::string& data = tapped->data;
    Log("Opened from notification: " + Excerpt(data));
    TrackEvent(GetApp(), "notification_opened",
               Json::Map{{"type", ParseField(data, "type")}, {"reward", RewardSummary(data)}});
    // A plain reminder leaves an earlier pending reward in place, while a newer reward tap
    // replaces it.
    if (data.find("coins:") != std::string::npos || data.find("hearts:") != std::string::npos)
        GetApp().prefs.SetString(KEY_PENDING_REWARD, data);
}

void NotificationHandler::ClaimPendingRewardIfAny() {
    App& app = GetApp();
    // One transaction, so that a kill cannot leave the reward paid and still claimable.
    const Prefs::Batch batch(app.prefs);

    std::string payload = app.prefs.GetString(KEY_PENDING_REWARD);
    const bool wasTapped = !payload.empty();
    if (wasTapped) {
        // Deleted before the payload is judged, so a tapped reward that MayPay refuses does not
        // stay pending.
        app.prefs.Delete(KEY_PENDING_REWARD);
    } else {
        payload = FindUnclaimedDeliveredReward();
        if (payload.empty()) return;
        Log("Forgiving claim - reward notification fired but was not tapped.");
    }

    // A missing or unreadable fire field becomes 0, which MayPay takes as "no instant known".
    const std::int64_t fire = ParseInteger(ParseField(payload, "fire")).value_or(0);
    const std::string today = FormatTime("%Y%m%d", app.clock.LocalNow());
    const int coins = ParseInt(ParseField(payload, "coins"));
    const int minutes = ParseInt(ParseField(payload, "hearts"));
    if (!MayPay(fire, today) || (coins < 1 && minutes < 1)) return;

    app.prefs.SetString(KEY_LAST_REWARD_DAY, today);
    // Without an instant the old mark stays, so the notification claimed before remains blocked.
    if (fire >= 1) app.prefs.SetString(KEY_CLAIMED_FIRE, std::to_string(fire));
    Pay(coins, minutes);

    const char* source = wasTapped ? "tapped" : "forgiving";
    Log(fmt::format("Reward claimed ({}): coins={} unlimitedMin={}", source, coins, minutes));
    TrackEvent(app, "notification_reward_claimed",
               Json::Map{{"type", ParseField(payload, "type")},
                         {"coins", coins},
                         {"unlimited_hearts_minutes", minutes},
                         {"days_absent", DaysSinceLastPlayed()},
                         {"source", source}});
    OnRewardClaimed.Raise(coins, minutes);
}

// An instant equal to the last claimed one is refused first, then a second reward on the same
// local day, then an age outside 0 to claimWindowHours, both ends included. A payload without an
// instant has no age to measure, so only the day cap applies to it.
bool NotificationHandler::MayPay(std::int64_t fireTicks, const std::string& today) const {
    App& app = GetApp();
    const bool hasInstant = fireTicks >= 1;
    if (hasInstant && fireTicks == GetClaimedFireTicks(app)) {
        Log("Reward skipped - this notification was already claimed.");
        return false;
    }
    if (app.prefs.GetString(KEY_LAST_REWARD_DAY) == today) {
        Log("Reward skipped - already claimed today.");
        return false;
    }
    if (!hasInstant) return true;

    const double hours = HoursSince(fireTicks, app.clock.UtcNow());
    if (hours >= 0 && hours <= claimWindowHours) return true;
    Log(fmt::format("Reward expired ({:.1f}h since fire).", hours));
    return false;
}

void NotificationHandler::Pay(int coins, int minutes) {
    App& app = GetApp();
    if (minutes >= 1) GameManager::GrantUnlimitedHearts(app, minutes);
    if (coins < 1) return;
    // With no game running, the stored balance is raised directly.
    if (GameManager* game = GameManager::Instance(app))
        game->AddCoins(coins);
    else
        app.prefs.SetInt(ProgressKey::Coins, SaturatingAdd(GameManager::StoredCoins(app), coins));
}

std::string NotificationHandler::FindUnclaimedDeliveredReward() const {
    App& app = GetApp();
    const std::int64_t claimed = GetClaimedFireTicks(app);
    std::int64_t latest = 0;
    std::string found;
    for (const auto& [ticks, payload] : ReadRewardLedger(app)) {
        const double hours = HoursSince(ticks, app.clock.UtcNow());
        // Keeps the newest unclaimed entry inside the window. With ticks 100, 300 and 200 all in
        // the window and 300 claimed, the payload of 200 is returned. As `latest` starts at 0,
        // ticks below 1 never qualify.
        if (ticks == claimed || hours < 0 || hours > claimWindowHours || ticks <= latest) continue;
        latest = ticks;
        found = payload;
    }
    return found;
}

std::int64_t NotificationHandler::GetClaimedFireTicks(App& app) {
    return ParseInteger(app.prefs.GetString(KEY_CLAIMED_FIRE)).value_or(0);
}

} // namespace Vantor
