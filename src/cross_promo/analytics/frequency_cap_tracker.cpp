/*
 * Keeps a daily count, a total count and the time of the last show for each creative in the
 * preferences. RecordImpression writes them and adds the id to a list, from which the daily reset
 * and ClearAllData work out the keys to change. IsCapReached only reads. Neither it nor
 * RecordImpression starts a new day, so ResetDailyCountsIfNeeded has to be called before the daily
 * count is relied on.
 */
#include "cross_promo/analytics/frequency_cap_tracker.h"

#include "core/numbers.h"
#include "core/strings.h"
#include "engine/app.h"

namespace Vantor::CrossPromo {
namespace {

std::string Key(const std::string& name) {
    return FrequencyCapTracker::PREFIX + name;
}
std::string DailyKey(const std::string& adId) {
    return Key(adId + "_daily");
}
std::string TotalKey(const std::string& adId) {
    return Key(adId + "_total");
}
std::string LastShownKey(const std::string& adId) {
    return Key(adId + "_last_shown");
}
std::string KnownIdsKey() {
    return Key("known_ids");
}
std::string LastResetKey() {
    return Key("last_reset_date");
}

} // namespace

void FrequencyCapTracker::RecordImpression(const CrossPromoAd& ad) {
    Prefs& prefs = _app.prefs;
    // The sum saturates, so a counter at its maximum stays there instead of wrapping to a negative
    // number.
    for (const std::string& key : {DailyKey(ad.AdId), TotalKey(ad.AdId)})
        prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), 1));
    prefs.SetString(LastShownKey(ad.AdId), PreciseIsoText(_app.clock.UtcNow()));
    RegisterAdId(ad.AdId);
    prefs.Save();
}

void FrequencyCapTracker::ResetDailyCountsIfNeeded() {
    Prefs& prefs = _app.prefs;
    const std::string today = FormatTime("%Y-%m-%d", _app.clock.UtcNow());
    // Any difference in the date counts as a new day, even after the clock is set back. Totals and
    // last-shown times are kept.
    if (prefs.GetString(LastResetKey()) == today) return;

    for (const std::string& adId : KnownIds()) prefs.SetInt(DailyKey(adId), 0);
    prefs.SetString(LastResetKey(), today);
    prefs.Save();
}

void FrequencyCapTracker::RegisterAdId(const std::string& adId) {
    // The added bars make whole ids match: with "ad12" known, "|ad12|" does not contain "|ad1|",
    // so "ad1" is still added.
    const std::string known = _app.prefs.GetString(KnownIdsKey());
    // Searching the joined text also finds an id that has a bar of its own, so the list cannot grow for ever.
    if (('|' + known + '|').find('|' + adId + '|') != std::string::npos) return;
    _app.prefs.SetString(KnownIdsKey(), known.empty() ? adId : known + '|' + adId);
}

bool FrequencyCapTracker::IsCapReached(const CrossPromoAd& ad) const {
    if (!ad.FrequencyCap) return false;
    const FrequencyCapData& cap = *ad.FrequencyCap;
    const auto reaches = [this](const std::string& key, int limit) {
        return limit > 0 && _app.prefs.GetInt(key) >= limit;
    };
    if (reaches(DailyKey(ad.AdId), cap.MaxImpressionsPerDay)) return true;
    if (reaches(TotalKey(ad.AdId), cap.MaxImpressionsTotal)) return true;

    const auto lastShown = ParseDateTime(_app.prefs.GetString(LastShownKey(ad.AdId)));
    // Shown 12 minutes ago with a cooldown of 30, 720 / 60 = 12 is below 30 and the cap is
    // reached. Without a readable time there is no cooldown.
    return cap.CooldownMinutes > 0 && lastShown &&
           ToSeconds(_app.clock.UtcNow() - *lastShown) / 60 < cap.CooldownMinutes;
}

void FrequencyCapTracker::ClearAllData() {
    Prefs& prefs = _app.prefs;
    for (const std::string& adId : KnownIds())
        for (const std::string& key : {DailyKey(adId), TotalKey(adId), LastShownKey(adId)}) prefs.Delete(key);
    // Goes after the loop, since KnownIds reads this list to find the keys above.
    prefs.Delete(KnownIdsKey());
    prefs.Delete(LastResetKey());
    prefs.Save();
}

std::vector<std::string> FrequencyCapTracker::KnownIds() const {
    const std::string known = _app.prefs.GetString(KnownIdsKey());
    std::vector<std::string> ids;
    for (const std::string_view id : Split(known, '|'))
        if (!id.empty()) ids.emplace_back(id);
    return ids;
}

} // namespace Vantor::CrossPromo
