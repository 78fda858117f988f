/*
 * Checks the bookkeeping around cross promotion without showing an ad: the stored counts behind
 * the frequency caps, the game identifier read from a store link, and the arguments handed to the
 * Android banner plugin. The caps test goes through the app's preferences, so its steps build on
 * one another and their order matters. The banner test puts a recording object in the plugin's
 * place and compares what it received with a full list of expected calls.
 */
#include "cross_promo/analytics/frequency_cap_tracker.h"
#include "cross_promo/ui/native_banner_mrec_view.h"
#include "cross_promo/ui/overlay_plugin.h"
#include "cross_promo/utils/platform_util.h"
#include "desktop/local_android_bridge.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor::CrossPromo {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The second ad allows 2 a day, 3 in total and no cooldown, so two impressions reach the daily cap
// and a third, on the next day, the total.
TEST(FrequencyCaps, CountAcrossLaunchesAndResetDailyByUtcDate) {
    TestApp app;
    const CrossPromoAd ten{.AdId = "ad10", .FrequencyCap = FrequencyCapData{}};
    const CrossPromoAd one{.AdId = "ad1", .FrequencyCap = FrequencyCapData{2, 3, 0}};
    FrequencyCapTracker(*app).ResetDailyCountsIfNeeded();
    // A new tracker for each impression means the counts have to come from the preferences and not
    // from the object.
    for (const CrossPromoAd& ad : {ten, one, one}) FrequencyCapTracker(*app).RecordImpression(ad);

    app.Restart();
    FrequencyCapTracker tracker(*app);
    tracker.ResetDailyCountsIfNeeded();
    EXPECT_EQ(app->prefs.GetString("crosspromo_freq_known_ids"), "ad10|ad1");
    EXPECT_EQ(app->prefs.GetString("crosspromo_freq_ad1_last_shown"), "2027-01-10T15:00:00.0000000Z");
    EXPECT_TRUE(tracker.IsCapReached(one)) << "daily";
    EXPECT_TRUE(tracker.IsCapReached(ten)) << "cooldown";

    // 15:00 plus nine hours is midnight UTC, so a new day has just begun. The daily count starts
    // again, while the total stays at 2 of 3.
    app->clock.MoveWallClock(9h);
    tracker.ResetDailyCountsIfNeeded();
    EXPECT_FALSE(tracker.IsCapReached(one) || tracker.IsCapReached(ten));
    tracker.RecordImpression(one);
    EXPECT_TRUE(tracker.IsCapReached(one)) << "total";

    tracker.ClearAllData();
    EXPECT_FALSE(app->prefs.Has("crosspromo_freq_ad1_total") || app->prefs.Has("crosspromo_freq_known_ids"));
}

TEST(StoreLinks, GiveThePromotedGamesIdentifier) {
    // A null identifier marks a link that must come back unchanged. The Apple identifier keeps its
    // "id" prefix and loses the query.
    const std::pair<const char*, const char*> cases[] = {
        {"https://play.google.com/store/apps/details?id=a.b&hl=en", "a.b"},
        {"https://apps.apple.com/us/app/idle/id123?mt=8", "id123"},
        {"https://play.google.com/store?hl=en", nullptr},
        {"https://example.com/id1?id=a.b", nullptr},
        {"", nullptr},
    };
    for (const auto& [link, id] : cases)
        EXPECT_EQ(PlatformUtil::ExtractGameIdFromStoreLink(link), id ? id : link);
}

// Returns itself from every call, so the object that getInstance gives back records the later
// calls too. It must be owned by a shared_ptr for shared_from_this to work. A repeated method
// overwrites its earlier arguments.
struct RecordingPlugin : AndroidObject, std::enable_shared_from_this<RecordingPlugin> {
    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) override {
        calls[method] = arguments;
        return std::shared_ptr<AndroidObject>(shared_from_this());
    }

    std::map<std::string, AndroidArguments> calls;
};

TEST(BannerBridge, FillsInAbsentTextsAndWithholdsUnsafeLinks) {
    TestApp app;
    const auto plugin = std::make_shared<RecordingPlugin>();
    static_cast<LocalAndroidBridge&>(app->Service<AndroidBridge>()).AddClass(UI::BannerPluginClass, plugin);

    auto& view = UI::NativeBannerMrecView::Create(*app);
    view.ShowBannerFormat1("TopLeft", "icon", "headline", "words", std::nullopt, "market://a");
    view.ShowMrecImage("TopRight", "image", std::nullopt, "file:///etc/passwd");
    view.ShowMrecVideo("BottomLeft", "video", "Go", "intent://a");
    // An absent button text becomes "Install" for the banner but stays empty for the rectangle.
    // The file and intent links arrive as empty text, while the market link passes. Whole maps are
    // compared, so an extra call fails the test as well.
    const std::map<std::string, AndroidArguments> expected = {
        {"getInstance", {}},
        {"initialize", {"NativeBannerMrecView"s}},
        {"showBannerFormat1", {"TopLeft"s, "icon"s, "headline"s, "words"s, "Install"s, "market://a"s, 45}},
        {"showMrecImage", {"TopRight"s, "image"s, ""s, ""s, 45}},
        {"showMrecVideo", {"BottomLeft"s, "video"s, "Go"s, ""s}},
    };
    EXPECT_TRUE(plugin->calls == expected);
}

} // namespace
} // namespace Vantor::CrossPromo
