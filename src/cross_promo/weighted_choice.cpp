/*
 * Filters creatives down to candidates, then picks one with a chance in proportion to its weight,
 * given a draw between zero and the total weight.
 */
#include "cross_promo/weighted_choice.h"

namespace Vantor::CrossPromo {

AdList ReadyAds(const AdList& ads, AdType type) {
    AdList ready;
    for (const AdPointer& ad : ads)
        if (ad->AdType == type && ad->AssetsReady) ready.push_back(ad);
    return ready;
}

AdList WithoutRepeat(const AdList& candidates, const std::string& lastAdId) {
    // Works on a copy, so the full list is still there to fall back on when the last creative is
    // the sole candidate.
    AdList others = candidates;
    std::erase_if(others, [&](const AdPointer& ad) { return ad->AdId == lastAdId; });
    return others.empty() ? candidates : others;
}

float TotalWeight(const AdList& candidates) {
    float total = 0;
    for (const AdPointer& ad : candidates) total += static_cast<float>(ad->Weight);
    return total;
}

AdPointer PickByWeight(const AdList& candidates, float draw) {
    float running = 0;
    for (const AdPointer& ad : candidates) {
        // With weights 1 and 3, a draw of 0.5 picks the first, while a draw of 1 picks the second,
        // as 1 does not exceed 1 but 4 does.
        running += static_cast<float>(ad->Weight);
        if (running > draw) return ad;
    }
    return candidates.back();
}

} // namespace Vantor::CrossPromo
