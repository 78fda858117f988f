/*
 * Turns the "ads" block of the settings into two configured components, the mediation manager and
 * the ad policy. The Read overloads are picked by the type of the field, and each starts from what
 * the field already holds, so the defaults live in the component classes. Test mode is applied
 * after the reads, so that it has the last word over the settings.
 */
#include "scenes/ads_setup.h"

#include "ads/ads_handler.h"
#include "ads/qv_ads_applovin.h"

namespace Vantor {

namespace {

// A value that is missing, or of another type, leaves the field at its default.

void Read(const Json& value, bool& field) {
    field = value.AsBool().value_or(field);
}
void Read(const Json& value, std::string& field) {
    field = value.AsString().value_or(field);
}

// The bounds hold for the default too. With 1 to 10, a setting of 0 becomes 1 and one of 25
// becomes 10.
void Read(const Json& value, int& field, int min = 0, int max = std::numeric_limits<int>::max()) {
    field = std::clamp(value.AsInt().value_or(field), min, max);
}

void Read(const Json& value, float& field, double max = 86'400) {
    field = static_cast<float>(std::clamp(value.AsDouble().value_or(field), 0.0, max));
}

// Appends to the list, so entries that are already in the field stay in front.
void Read(const Json& value, std::vector<std::string>& field) {
    for (const Json& item : value.Items()) Read(item, field.emplace_back());
}

// Tries the positions from 0 up to BottomRight, which must therefore stay the last enumerator,
// with no gaps before it. A name that matches none of them changes nothing.
void Read(const Json& value, AdViewPosition& field) {
    for (int i = 0; i <= static_cast<int>(AdViewPosition::BottomRight); ++i)
        if (const auto position = static_cast<AdViewPosition>(i); value.AsString() == NameOf(position))
            field = position;
}

// Covers what the ad formats have in common. The extra banner and mrec fields are read by
// Configure from the same JSON objects.
void Read(const Json& values, Nimbrel::AdFormatConfiguration& config) {
    Read(values["androidAdUnitIds"], config.androidAdUnitIds);
    Read(values["backfillAndroidAdUnitIds"], config.backfillAndroidAdUnitIds);
    Read(values["iosAdUnitIds"], config.iosAdUnitIds);
    Read(values["backfillIosAdUnitIds"], config.backfillIosAdUnitIds);
    Read(values["maxConcurrentLoads"], config.maxConcurrentLoads, 1, 10);
    Read(values["initialLoadCount"], config.initialLoadCount, 1, 10);
    Read(values["autoLoadEnabled"], config.autoLoadEnabled);
}

void Configure(Nimbrel::QV_Ads_Applovin& mediation, const Json& values, bool isTestMode) {
    Read(values["sdkKey"], mediation.sdkKey);
    Read(values["testDeviceIds"], mediation.testDeviceIds);
    Read(values["interstitial"], mediation.interstitialConfig);
    Read(values["rewarded"], mediation.rewardedConfig);
    Read(values["banner"], mediation.bannerConfig);
    Read(values["banner"]["showBannerFromStart"], mediation.bannerConfig.showBannerFromStart);
    Read(values["banner"]["defaultPosition"], mediation.bannerConfig.defaultPosition);
    Read(values["mrec"], mediation.mrecConfig);
    Read(values["mrec"]["defaultPosition"], mediation.mrecConfig.defaultPosition);
    Read(values["appOpen"], mediation.appOpenConfig);
    Read(values["globalMaxConcurrentLoads"], mediation.globalMaxConcurrentLoads, 1);
    Read(values["maxRetryAttempts"], mediation.maxRetryAttempts);
    Read(values["minRetryDelay"], mediation.minRetryDelay);
    Read(values["eCpmUpdateInterval"], mediation.eCpmUpdateInterval);
    Read(values["useSmartLoading"], mediation.useSmartLoading);
    Read(values["sizeMultiplier"], mediation.sizeMultiplier, 2);

    Nimbrel::DebugSettings& debug = mediation.debugSettings;
    Read(values["testMode"], mediation.testMode);
    Read(values["enableVerboseLogging"], debug.enableVerboseLogging);
    Read(values["showDebugUI"], debug.showDebugUI);
    Read(values["logRevenuData"], debug.logRevenuData);
    Read(values["logLoadTimes"], debug.logLoadTimes);
    // This can switch the three flags on but not off: outside test mode they keep what was read
    // above.
    if (isTestMode) mediation.testMode = debug.enableVerboseLogging = debug.showDebugUI = true;
}

void Configure(AdsHandler& policy, const Json& values, bool isTestMode) {
    Read(values["adsIntervalKey"], policy.adsIntervalKey);
    Read(values["defaultAdsInterval"], policy.defaultAdsInterval);
    Read(values["minWinLevelForAds"], policy.minWinLevelForAds);
    Read(values["interstitialPlacement"], policy.interstitialPlacement);
    // No setting feeds this flag, so it follows test mode both ways.
    policy.enableDebugLogging = isTestMode;
}

} // namespace

void BuildAds(App& app, const Settings& settings) {
    const Json& values = settings.values["ads"];
    Configure(app.scene.Create("QV_Ads_Applovin").Add<Nimbrel::QV_Ads_Applovin>(), values, settings.testMode);
    // The policy has its own object inside "ads", while the mediation keys lie directly in it.
    Configure(app.scene.Create("AdsHandler").Add<AdsHandler>(), values["policy"], settings.testMode);
}

} // namespace Vantor
