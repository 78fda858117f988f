/*
 * Turns the events of a show into named records with JSON parameters and sends them to the
 * analytics facade. Small helpers each build one parameter, so its key is spelled the same in
 * every event that uses the helper. The Log methods combine these and pass through Track, which
 * asks Analytics for the facade.
 */
#include "cross_promo/analytics/cross_promo_analytics.h"

#include "core/strings.h"
#include "cross_promo/utils/platform_util.h"
#include "measurement/qv_analytics.h"

namespace Vantor::CrossPromo {
namespace {

using Parameter = Json::Map::value_type;

Parameter Id(const CrossPromoAd& ad) {
    return {"ad_id", ad.AdId};
}
Parameter Type(const CrossPromoAd& ad) {
    return {"ad_type", ToLower(NameOf(ad.AdType))};
}
Parameter Media(const CrossPromoAd& ad) {
    return {"media_type", ToLower(NameOf(ad.MediaType))};
}
Parameter Campaign(const CrossPromoAd& ad) {
    return {"campaign_id", ad.CampaignId};
}
Parameter Watched(float seconds) {
    return {"watch_duration", seconds};
}

Parameter Target(const CrossPromoAd& ad) {
    return {"target_game", PlatformUtil::ExtractGameIdFromStoreLink(ad.StoreLink)};
}

} // namespace

void CrossPromoAnalytics::LogImpression(const CrossPromoAd& ad) {
    Track("crosspromo_impression",
          Json::Map{Id(ad), Type(ad), Media(ad), Campaign(ad), Target(ad), {"placement", "backfill"}});
}

void CrossPromoAnalytics::LogClick(const CrossPromoAd& ad) {
    Track("crosspromo_click", Json::Map{Id(ad), Type(ad), Media(ad), Campaign(ad), Target(ad)});
}

void CrossPromoAnalytics::LogClose(const CrossPromoAd& ad, float watchDurationSeconds, bool rewardEarned) {
    // The flag goes out as 1 or 0, not as a JSON boolean.
    Track(
        "crosspromo_close",
        Json::Map{Id(ad), Type(ad), Watched(watchDurationSeconds), {"reward_earned", rewardEarned ? 1 : 0}});
}

void CrossPromoAnalytics::LogRewardGranted(const CrossPromoAd& ad) {
    Track("crosspromo_reward", Json::Map{Id(ad), Campaign(ad), Target(ad)});
}

void CrossPromoAnalytics::LogSkip(const CrossPromoAd& ad, float watchDurationSeconds) {
    Track("crosspromo_skip", Json::Map{Id(ad), Type(ad), Watched(watchDurationSeconds)});
}

void CrossPromoAnalytics::LogVideoComplete(const CrossPromoAd& ad) {
    Track("crosspromo_video_complete", Json::Map{Id(ad), Type(ad), Campaign(ad)});
}

void CrossPromoAnalytics::Track(const std::string& eventName, const Json& parameters) {
    // With no facade the event is lost, not queued, so one that appears later does not receive it.
    if (QV::QV_Analytics* facade = Analytics()) facade->TrackEvent(eventName, parameters);
}

QV::QV_Analytics* CrossPromoAnalytics::Analytics() {
    // An empty handle starts a new search at each call, so a facade that enters the scene later,
    // or replaces one that is gone, can be found for the next event.
    if (!_analytics) _analytics = _app.scene.Find<QV::QV_Analytics>();
    return _analytics.Get();
}

} // namespace Vantor::CrossPromo
