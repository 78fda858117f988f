#pragma once

#include "core/json.h"
#include "cross_promo/config/cross_promo_ad.h"
#include "engine/scene/handle.h"

namespace Vantor {
class App;
namespace QV {
class QV_Analytics;
}
} // namespace Vantor

namespace Vantor::CrossPromo {

/// Builds the module's events and hands them to the analytics facade. Without one they are dropped.
class CrossPromoAnalytics {
public:
    explicit CrossPromoAnalytics(App& app) : _app(app) {}

    void LogImpression(const CrossPromoAd& ad);
    void LogClick(const CrossPromoAd& ad);
    void LogClose(const CrossPromoAd& ad, float watchDurationSeconds, bool rewardEarned);
    void LogRewardGranted(const CrossPromoAd& ad);
    void LogSkip(const CrossPromoAd& ad, float watchDurationSeconds);
    void LogVideoComplete(const CrossPromoAd& ad);

    void Track(const std::string& eventName, const Json& parameters);

    /// Found by a search of the scene, and kept for as long as it lives. Null when there is none.
    QV::QV_Analytics* Analytics();

private:
    App& _app;
    Handle<QV::QV_Analytics> _analytics;
};

} // namespace Vantor::CrossPromo
