/*
 * Runs an app with simulated ads and checks how units are scored, pooled, loaded, retried and
 * reordered. A test configures the app, advances its clock with Run, then reads the managers'
 * counters and queues, or the log. Unit behaviour has to be set before the Run in which the loads
 * start. No app is shared between tests, so load counts do not carry over.
 */
#include "ads/ad_rules.h"
#include "ads/ads_app.h"

namespace Vantor {
namespace {

using enum AdKind;
using namespace std::chrono_literals;
using Mediation = AdsApp::Mediation;

const std::set<AdKind> EveryKind(AllAdKinds.begin(), AllAdKinds.end());

/// The first letters of the formats for which a load has been started.
std::string Tried(AdsApp& app) {
    std::string letters;
    // Manager gives null for a format without unit ids, so this needs an app in which every format
    // has some.
    for (const AdKind kind : AllAdKinds)
        if (app.Ads().Manager(kind)->totalLoadAttempts > 0) letters += NameOf(kind).front();
    return letters;
}

// Nine failures cut the score to a tenth, 0.3 to 0.03. An impression 59 minutes old raises 0.6 by
// a tenth to 0.66, while one exactly an hour old no longer does.
TEST(AdScore, WeighsEarningsPositionFailuresAndRecency) {
    const LocalTime now{1000h};
    const struct {
        Nimbrel::AdUnitState unit;
        float score;
    } cases[] = {
        {{}, 0.3f},
        {{.configPriority = 3}, 0.21f},
        {{.failureCount = 9}, 0.03f},
        {{.failureCount = 2, .impressionCount = 1, .averageEcpm = 20, .lastImpressionTime = now - 1h}, 0.6f},
        {{.failureCount = 2, .impressionCount = 1, .averageEcpm = 20, .lastImpressionTime = now - 59min},
         0.66f},
    };
    for (const auto& [unit, score] : cases) EXPECT_NEAR(Nimbrel::UnitScore(unit, now), score, 1e-5);
}

// The priority is the index in the configured list, skipped entries included: "a" stands at 1 and
// 3 and keeps 3, "b" keeps 2. The pool itself stays in order of first appearance.
TEST(AdLoading, PoolsSkipEmptyIdsAndKeepARepeatedIdsLastPosition) {
    AdsApp app({}, [](Mediation& ads) {
        ads.interstitialConfig.androidAdUnitIds = {"", "a", "b", "a"};
        ads.rewardedConfig = {};
    });
    const auto& pool = app.Ads().Manager(Interstitial)->adUnits;
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].configPriority, 3);
    EXPECT_EQ(pool[1].configPriority, 2);
    EXPECT_EQ(app.Ads().Manager(Rewarded), nullptr);
    EXPECT_TRUE(app.log.Contains("Empty ad unit ID at index 0 for Interstitial"));
    EXPECT_TRUE(app.log.Contains("No ad unit IDs configured for Rewarded"));
}

TEST(AdLoading, TheLevelDecidesWhatLoadsAtTheStartAndWhatAWinArms) {
    const struct {
        int level;
        std::string atStart, armed;
    } cases[] = {{1, "BM", ""}, {2, "IBM", "I"}, {3, "IRBM", "IR"}, {9, "IRBM", "IR"}, {10, "IRBMA", "IRA"}};
    for (const auto& [level, atStart, armed] : cases) {
        AdsApp started(EveryKind);
        started->prefs.SetInt("CurrentLevel", level);
        started.Run(3);
        EXPECT_EQ(Tried(started), atStart);

        // This app is given no running time, so the letters come from loads that arming starts at
        // once.
        AdsApp idle({});
        idle.Policy().ArmAdsForLevel(level);
        EXPECT_EQ(Tried(idle), armed);
    }
}

TEST(AdLoading, WaitsForTheNetworkAndThenAnswersLoadsAskedForMeanwhile) {
    AdsApp app({});
    app.Switch(ServiceModes::Name::Network, ServiceMode::Fail);
    app.Ads().PreloadInterstitial();
    app.Run(30);
    EXPECT_FALSE(Mediation::isInitialized(*app));
    EXPECT_FALSE(app.Ads().IsAnyAdAvailable(Interstitial));

    app.Switch(ServiceModes::Name::Network, ServiceMode::Ok);
    app.Run(1);
    EXPECT_TRUE(app.Ads().IsAnyAdAvailable(Interstitial));
    EXPECT_EQ(app.Ads().GlobalConcurrentLoads(), 0);
}

// Three interstitial and two rewarded loads of five seconds fill the five global slots, so the
// banner queue gets none. Slots that come free later do not restart it; showing a banner does.
TEST(AdLoading, AQueueHeldUpByTheGlobalCapWaitsForAnEventOfItsOwnFormat) {
    AdsApp app(EveryKind, [](Mediation& ads) { ads.bannerConfig.backfillAndroidAdUnitIds = {}; });
    for (const char* unit : {"I1", "I2", "I3", "R1", "R2"}) app.Kit().Behaviour(unit).latencySeconds = 5;
    app.Run(3);
    EXPECT_EQ(app.Ads().Manager(Interstitial)->concurrentLoads, 3);
    EXPECT_EQ(app.Ads().Manager(Rewarded)->concurrentLoads, 2);

    app.Run(10);
    EXPECT_TRUE(app.Ads().Manager(Rewarded)->loadQueue.empty());
    EXPECT_EQ(app.Ads().Manager(Banner)->loadQueue.size(), 3u);

    app.Ads().ShowBanner(AdViewPosition::TopCenter);
    app.Run(1);
    EXPECT_TRUE(app.Ads().IsAnyAdAvailable(Banner));
}

TEST(AdLoading, AFailingUnitBacksOffThenHandsOverToBackfill) {
    AdsApp app({Interstitial}, [](Mediation& ads) {
        ads.interstitialConfig.androidAdUnitIds = {"I1"};
        ads.minRetryDelay = 3;
    });
    // The backfill unit fails faster, so it has given up, and is idle, when its turn comes.
    app.Kit().Behaviour("I1") = {.latencySeconds = 0.2, .fillRate = 0};
    app.Kit().Behaviour("IB") = {.latencySeconds = 0, .fillRate = 0};
    std::vector<long> gaps;
    double last = 0;
    app.Kit().Events(Interstitial).loadFailed.Listen(*app, [&](const std::string& unit, const AdError&) {
        if (unit == "IB") return;
        gaps.push_back(std::lround(app->clock.GameTime() - last));
        last = app->clock.GameTime();
    });
    app.Run(67.9);
    app.Kit().Behaviour("IB").fillRate = 1;
    app.Run(60);

    // The leading 1 is the time from the start to the first failure. The pauses then double up to
    // 32, with the first two raised to minRetryDelay, 3. Rounding hides the 0.2 seconds that each
    // attempt takes.
    EXPECT_THAT(gaps, testing::ElementsAre(1, 3, 3, 4, 8, 16, 32));
    EXPECT_EQ(app.log.Count("Max retry attempts reached for I1"), 1);
    EXPECT_TRUE(app.log.Contains("Attempting backfill load for Interstitial: IB"));
    EXPECT_TRUE(app.Ads().IsAnyAdAvailable(Interstitial));
}

TEST(AdLoading, EarningsReorderTheUnitsOnceThereAreTenImpressions) {
    AdsApp app({}, [](Mediation& ads) { ads.eCpmUpdateInterval = 2; });
    app.Run(1);
    const auto pay = [&](double revenue) {
        app.Kit().Events(Interstitial).revenuePaid.Raise("I3", {.Revenue = revenue});
        app.Run(2);
        return app.Ads().Manager(Interstitial)->adUnits[2].dynamicPriority;
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pay(0.01), 2);
    // A revenue that is not a number counts as an impression that earned nothing. It is the tenth,
    // so I3 moves to the front, and the estimate is 0.09 / 10 * 1000 = 9.
    EXPECT_EQ(pay(std::nan("")), 0);
    EXPECT_NEAR(app.Ads().GetEstimatedEcpm(Interstitial), 9, 1e-3);
}

} // namespace
} // namespace Vantor
