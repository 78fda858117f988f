#pragma once

#include "cross_promo/config/cross_promo_ad.h"

namespace Vantor {
class App;
}

namespace Vantor::CrossPromo {

/// Counts the full-screen shows of each creative in the preference store. The limits are there to be asked
/// about; the choice of a creative does not enforce them.
class FrequencyCapTracker {
public:
    static constexpr const char* PREFIX = "crosspromo_freq_";

    explicit FrequencyCapTracker(App& app) : _app(app) {}

    void RecordImpression(const CrossPromoAd& ad);

    /// Sets every daily counter to zero, the first time that it is called on a UTC day.
    void ResetDailyCountsIfNeeded();

    /// Leaves the saving to its caller.
    void RegisterAdId(const std::string& adId);

    bool IsCapReached(const CrossPromoAd& ad) const;
    void ClearAllData();

private:
    std::vector<std::string> KnownIds() const;

    App& _app;
};

} // namespace Vantor::CrossPromo
