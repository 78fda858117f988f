/*
 * Small rules on ad removal, first levels, unit ranking, retry waits and key masking, each worked
 * out from its arguments alone.
 */
#include "ads/ad_rules.h"

#include "core/strings.h"
#include "engine/storage/prefs.h"

#include <cmath>

namespace Vantor {

bool AreAdsRemoved(const Prefs& prefs) {
    return prefs.GetString("RemoveAds") == "true";
}

} // namespace Vantor

namespace Vantor::Nimbrel {

int FirstLevelFor(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return 2;
    case AdFormat::Rewarded: return 3;
    case AdFormat::AppOpen: return 10;
    default: return 0;
    }
}

float UnitScore(const AdUnitState& unit, LocalTime now) {
    // A unit with no impressions scores 0 here, so only its position adds to the sum. Example:
    // eCPM 5, priority 2, one failure and no recent show give (0.35 + 0.24) * 0.8 = 0.472.
    const float earnings = unit.impressionCount > 0 ? std::clamp(unit.averageEcpm / 10, 0.0f, 1.0f) : 0;
    const float position = 1 - static_cast<float>(unit.configPriority) / 10;
    const float failures = std::max(0.1f, 1 - 0.2f * static_cast<float>(unit.failureCount));
    const float recency = unit.lastImpressionTime > now - std::chrono::hours(1) ? 1.1f : 1.0f;
    return (0.7f * earnings + 0.3f * position) * failures * recency;
}

float RetryDelay(int retriesSoFar, float minDelay) {
    // Doubles from 1 second up to 32 after five retries, then stays there; a larger minDelay wins.
    return std::max(minDelay, std::ldexp(1.0f, std::min(retriesSoFar, 5)));
}

std::string MaskKey(std::string_view key) {
    constexpr std::size_t Shown = 4;
    const std::size_t length = CountCharacters(key);
    // Counted in characters, not bytes: "abcdef" becomes "**cdef", while "abcd" is hidden whole.
    const std::size_t hidden = length > Shown ? length - Shown : length;
    return std::string(hidden, '*').append(key.substr(FirstCharacters(key, hidden).size()));
}

} // namespace Vantor::Nimbrel
