/*
 * Reads fields from notification data strings and keeps the reward ledger as one preference text,
 * with entries of the form "ticks=payload" joined by ";". Adding a reward reads the whole ledger,
 * sets one entry and writes everything back, which also drops the old ones. Parts that cannot be
 * read are skipped without a report.
 */
#include "core/numbers.h"
#include "core/strings.h"
#include "notifications/notification_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Vantor {
namespace {

constexpr std::chrono::days LedgerMemory{2};

void SetEntry(NotificationHandler::RewardLedger& ledger, std::int64_t ticks, std::string payload) {
    // A known instant keeps its place and gets the new payload, so each tick count occurs once.
    const auto entry = std::ranges::find(ledger, ticks, [](const auto& pair) { return pair.first; });
    if (entry != ledger.end())
        entry->second = std::move(payload);
    else
        ledger.emplace_back(ticks, std::move(payload));
}

} // namespace

std::string NotificationHandler::ParseField(std::string_view data, std::string_view key) {
    for (const std::string_view field : Split(data, '|')) {
        // The first separator of either kind ends the key, so "coins:150" gives "coins" and "150",
        // and later separators belong to the value.
        const std::size_t separator = field.find_first_of(":=");
        if (separator == 0 || separator == std::string_view::npos) continue;
        if (Trim(field.substr(0, separator)) == key) return std::string(Trim(field.substr(separator + 1)));
    }
    return {};
}

int NotificationHandler::ParseInt(std::string_view text) {
    const std::int64_t value = ParseInteger(text).value_or(0);
    // A number outside the int range, such as 3000000000, gives 0 and is not cut down to fit.
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

std::string NotificationHandler::RewardSummary(std::string_view data) {
    const std::string coins = ParseField(data, "coins");
    const std::string hearts = ParseField(data, "hearts");
    // One present field is enough: "coins:150" alone gives "coins:150,hearts:0".
    if (coins.empty() && hearts.empty()) return "none";
    return fmt::format("coins:{},hearts:{}", coins.empty() ? "0" : coins, hearts.empty() ? "0" : hearts);
}

NotificationHandler::RewardLedger NotificationHandler::ReadRewardLedger(App& app) {
    RewardLedger ledger;
    const std::string text = app.prefs.GetString(KEY_REWARD_LEDGER);
    for (const std::string_view entry : Split(text, ';')) {
        // Only the first "=" splits, since a payload such as "type=winback_reward" has its own. A
        // payload must not contain ";", which would end the entry early.
        const std::size_t separator = entry.find('=');
        if (separator == std::string_view::npos) continue;
        if (const auto instant = ParseTickText(entry.substr(0, separator)))
            SetEntry(ledger, TickCount(*instant), std::string(entry.substr(separator + 1)));
    }
    return ledger;
}

void NotificationHandler::WriteRewardLedger(App& app, const RewardLedger& ledger) {
    const std::int64_t cutoff = TickCount(app.clock.UtcNow() - LedgerMemory);
    std::string text;
    // The separator depends on the text written so far, so leaving out old leading entries does
    // not produce a stray ";".
    for (const auto& [ticks, payload] : ledger)
        if (ticks >= cutoff) text += fmt::format("{}{}={}", text.empty() ? "" : ";", ticks, payload);
    app.prefs.SetString(KEY_REWARD_LEDGER, std::move(text));
    app.prefs.Save();
}

void NotificationHandler::AddToRewardLedger(UtcTime fireUtc, std::string payload) {
    RewardLedger ledger = ReadRewardLedger(GetApp());
    SetEntry(ledger, TickCount(fireUtc), std::move(payload));
    WriteRewardLedger(GetApp(), ledger);
}

} // namespace Vantor
