/*
 * Keeps the heart count, its timed refill and the spells of unlimited hearts. The refill rests on
 * a stored anchor, the instant from which the next heart is being earned, so time also counts
 * while the game is closed. LoadHearts pays what that time has earned and starts HeartTimer, which
 * then looks once a second and either shows a countdown or grants a heart. Unlimited hearts are
 * just a stored end time, checked against the clock whenever they matter.
 */
#include "core/log.h"
#include "core/numbers.h"
#include "game/economy/heart_rules.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "measurement/qv_remote_config.h"

namespace Vantor {
namespace {

/// What the heart panels promise, whatever `maxHearts` is.
constexpr int FullRefill = 5;

std::chrono::minutes RefillPeriod(App& app) {
    return std::chrono::minutes(GameManager::HEART_REFILL_MINUTES(app));
}

} // namespace

int GameManager::HEART_REFILL_MINUTES(App& app) {
    return std::max(
        1, ClampToInt(QV::QV_RemoteConfig::GetInt(app, "refill_time", HEART_REFILL_MINUTES_DEFAULT)));
}

// Missing or unreadable text counts as no time left, and so does an end already past.
Ticks GameManager::GetUnlimitedHeartsRemaining(App& app) {
    const auto end = ParseTickText(app.prefs.GetString(UNLIMITED_HEARTS_KEY));
    return end ? std::max(*end - app.clock.UtcNow(), Ticks::zero()) : Ticks::zero();
}

void GameManager::GrantUnlimitedHearts(App& app, int minutes) {
    if (minutes <= 0) return;

    // New time is added to what remains: 30 minutes granted with 10 left end 40 minutes from now.
    const UtcTime from = app.clock.UtcNow() + GetUnlimitedHeartsRemaining(app);
    const UtcTime end = std::min(from + std::chrono::minutes(minutes), LastInstant);
    app.prefs.SetString(UNLIMITED_HEARTS_KEY, TickText(end));
    app.prefs.Save();
    // The grant is already stored, so it holds even when no GameManager exists to redraw.
    if (auto* game = Instance(app)) game->UpdateHeartUI();
    Log::Info("[Hearts] Unlimited hearts for {} min (until {} UTC)", minutes,
              FormatTime(DefaultTimeFormat, end));
}

std::optional<UtcTime> GameManager::TryLoadHeartTimestamp() {
    const Clock& clock = GetApp().clock;
    const std::string stored = GetApp().prefs.GetString(HEART_TIME_KEY);
    if (stored.empty()) return std::nullopt;

    // Older versions stored a local date and time.
    const auto tickCount = ParseInteger(stored);
    const auto read = tickCount ? FromTickCount(*tickCount) : ParseDateTime(stored, clock.zone);
    const UtcTime now = clock.UtcNow();
    if (!read) {
        // Text that cannot be read is replaced by the present, so the wait starts over instead of
        // failing at every call.
        SaveHeartTimestamp(now);
        return std::nullopt;
    }

    // An anchor in the future means that the device's clock went back.
    const UtcTime anchor = std::min(*read, now);
    // Rewrites an old format or a future instant, so the next call reads a tick count that needs
    // no repair.
    if (!tickCount || anchor != *read) SaveHeartTimestamp(anchor);
    return anchor;
}

void GameManager::SaveHeartTimestamp(UtcTime anchor) {
    GetApp().prefs.SetString(HEART_TIME_KEY, TickText(anchor));
    GetApp().prefs.Save();
}

void GameManager::ClearHeartTimestamp() {
    GetApp().prefs.Delete(HEART_TIME_KEY);
    GetApp().prefs.Save();
}

void GameManager::SaveHearts() {
    totalHeart = std::max(0, totalHeart);
    GetApp().prefs.SetInt(ProgressKey::Hearts, totalHeart);
    GetApp().prefs.Save();
}

// Pays all the hearts earned since the anchor in one go, up to the number missing. At full hearts
// the anchor is removed, so that time spent full earns nothing later.
void GameManager::LoadHearts() {
    App& app = GetApp();
    totalHeart = std::max(0, app.prefs.GetInt(ProgressKey::Hearts, maxHearts));
    Log::Info("LoadHearts = {}", totalHeart);

    const auto anchor = TryLoadHeartTimestamp();
    if (totalHeart >= maxHearts)
        ClearHeartTimestamp();
    else if (anchor)
        GrantEarnedHearts(*anchor, maxHearts - totalHeart);
    else
        SaveHeartTimestamp(app.clock.UtcNow());

    UpdateHeartUI();
    // LoadHearts can run again without starting a second timer.
    if (!_heartRoutine) _heartRoutine = Start(HeartTimer());
}

// Callers pass no more than the number missing, so the total cannot pass `maxHearts`. The result
// tells whether anything was granted.
bool GameManager::GrantEarnedHearts(UtcTime anchor, int most) {
    App& app = GetApp();
    const Refill refill = RefillSince(anchor, app.clock.UtcNow(), RefillPeriod(app), most);
    if (refill.hearts == 0) return false;

    // The count and the anchor belong together: hearts stored without the moved anchor would be
    // earned again from the same time.
    const Prefs::Batch batch(app.prefs);
    totalHeart += refill.hearts;
    SaveHearts();
    if (totalHeart < maxHearts)
        SaveHeartTimestamp(refill.anchor);
    else
        ClearHeartTimestamp();
    return true;
}

Routine GameManager::HeartTimer() {
    for (bool wasUnlimited = false;;) {
        const bool isUnlimited = IsUnlimitedHeartsActive();
        // Redraws only when the state flips. Starting from false makes a timer that begins during
        // unlimited hearts redraw on its first pass.
        if (std::exchange(wasUnlimited, isUnlimited) != isUnlimited) UpdateHeartUI();

        if (isUnlimited)
            ShowOnAll(timerText, CountdownText(UnlimitedHeartsRemaining()));
        else if (totalHeart < maxHearts)
            TickRefill();
        else
            ShowOnAll(timerText, "FULL");
        co_await GameSeconds(1);
    }
}

void GameManager::TickRefill() {
    const auto anchor = TryLoadHeartTimestamp();
    if (!anchor) return;

    // One heart a pass: if three periods have gone by, three passes pay them, each moving the
    // anchor on by one period.
    if (GrantEarnedHearts(*anchor, 1)) {
        UpdateHeartUI();
        return;
    }
    const Ticks wait = *anchor + RefillPeriod(GetApp()) - GetApp().clock.UtcNow();
    ShowOnAll(timerText, CountdownText(std::max(wait, Ticks::zero()) % std::chrono::hours(1)));
}

bool GameManager::ConsumeHeart() {
    if (IsUnlimitedHeartsActive()) {
        Log::Info("[Hearts] Unlimited active - heart not consumed.");
        return false;
    }
    // This may reach -1, which SaveHearts lifts to 0 before storing.
    --totalHeart;
    SaveHearts();
    return true;
}

void GameManager::UpdateHeartUI() {
    const bool isUnlimited = IsUnlimitedHeartsActive();
    totalHeart = std::max(0, totalHeart);
    SetAllShown(hideDuringUnlimitedHearts, !isUnlimited);
    ShowOnAll(heartText, isUnlimited ? "∞" : std::to_string(totalHeart));
}

// Sets the count outright instead of adding to it, so callers work out the new total themselves.
void GameManager::SetHeartsFromOffer(int hearts) {
    totalHeart = hearts;
    heartPurchasePanel->Hide();
    SaveHearts();
    UpdateHeartUI();
}

void GameManager::BuyHeart() {
    if (totalCoins < costOfSingleHeart) {
        RefusePurchase();
        return;
    }

    PlayClick(GetApp());
    // The batch spans both saves below, as the price and the hearts are one trade.
    const Prefs::Batch batch(GetApp().prefs);
    totalCoins -= costOfSingleHeart;
    SetHeartsFromOffer(FullRefill);
    UpdateCoin();
}

void GameManager::AdHeart() {
    PlayClick(GetApp());
    // The new count is worked out when the callback runs, so a heart refilled since the tap is
    // included.
    OfferAd(
        HeartAdPlacement, "heart",
        [this] { SetHeartsFromOffer(std::min(maxHearts, SaturatingAdd(totalHeart, 1))); }, true);
}

void GameManager::HandleLifePanel() {
    (totalHeart == FullRefill ? heartMaxPanel : heartPurchasePanel)->Show();
}

} // namespace Vantor
