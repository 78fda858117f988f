/*
 * Checks the publisher SDK from its start-up to the events that reach Firebase, and its on-screen
 * warnings. RunMeasurementHooks starts it; the hooks wait for Firebase, and events tracked earlier
 * are held until then. Tests of attribution store a conversion text first, let the app run, and
 * read the sent events back as a Journal. The warning tests use NBLog and the overlay directly,
 * without starting the SDK.
 */
#include "engine/gui/gui_layer.h"
#include "publisher_sdk/event_parameters.h"
#include "publisher_sdk/nb_debug_overlay.h"
#include "publisher_sdk/nb_log.h"
#include "publisher_sdk/nimbrel_analytics.h"
#include "services/firebase_kit.h"
#include "support/measured_app.h"

namespace Vantor::Nimbrel::Sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The SDK alone: its hooks, with Firebase up and no measurement start-up.
void StartSdk(MeasuredApp& app) {
    // Firebase comes first, so the hooks find it without a wait.
    app->Service<FirebaseKit>().ObtainDefaultApp();
    RunMeasurementHooks(*app, app.options.settings);
}

void StoreConversion(App& app, std::string text) {
    app.prefs.SetString("AppsflyerNimbrelConversionData", std::move(text));
    app.prefs.SetInt("isAppsflyerNimbrelConversionSet", 1);
}

TEST(PublisherSdk, StartsItselfWhenFirebaseAppears) {
    MeasuredApp app;
    RunMeasurementHooks(*app, app.options.settings);
    // Tracked before Firebase exists, yet it has to arrive, and within session 1.
    NimbrelAnalytics::TrackEvent(*app, "early");
    app.Run(1.3);
    app->Service<FirebaseKit>().ObtainDefaultApp();
    app.Run(1);
    EXPECT_TRUE(app.log.Contains("Firebase detected after 1.5s"));
    EXPECT_FALSE(app.log.Contains("before Initialize()"));
    EXPECT_EQ(app.Received("firebase").Only("early")["session"].AsInt(), 1);
    EXPECT_EQ(app->scene.FindNamed("[Nimbrel.AutoInit]"), nullptr);
}

TEST(PublisherSdk, HooksGiveUpInTimeAndDoNothingWithoutSettings) {
    MeasuredApp app;
    RunMeasurementHooks(*app, {});
    EXPECT_EQ(app->scene.ObjectCount(), 0u);

    RunMeasurementHooks(*app, app.options.settings);
    // The waits add up to 179, 299 and 314 seconds. Two of the three waiting objects are gone by
    // 299, and the last only after its limit of 300.
    app.Run(179);
    EXPECT_EQ(app->scene.ObjectCount(), 3u);
    app.Run(120);
    EXPECT_EQ(app->scene.ObjectCount(), 1u);
    app.Run(15);
    EXPECT_EQ(app->scene.ObjectCount(), 0u);
    EXPECT_TRUE(app.log.Contains("Auto Initialize timed out after 300s"));
    EXPECT_FALSE(NimbrelAnalytics::IsInitialized(*app));
}

TEST(PublisherSdk, ReportsTheKitsAttributionOncePerDevice) {
    MeasuredApp app;
    for (int launch = 0; launch < 2; ++launch) {
        app.Restart();
        RunMeasurementHooks(*app, app.options.settings);
        app.Launch();
        app.Run(5);
    }
    // Read after both launches, so anything the second one repeated would show up as an extra
    // name.
    const Journal firebase = app.Received("firebase");
    EXPECT_THAT(firebase.Names(),
                testing::UnorderedElementsAre("appsflyer_attribution_1", "mmp_install", "appsflyer_id"));
    EXPECT_EQ(firebase.Only("mmp_install")["source"].ToText(), "Organic");
    EXPECT_NE(firebase.Only("appsflyer_id")["appsflyer_id"].ToText(), "");
}

TEST(PublisherSdk, SplitsLongAttributionOverNumberedEvents) {
    std::string accents;
    // Each "é" takes two bytes, so the text is 101 characters in 202 bytes. The limit of 100
    // characters leaves 200 bytes, with no letter cut in half.
    for (int i = 0; i < 101; ++i) accents += "é";
    Json data = Json::Map{{"media_source", "net"}, {"campaign", 7}, {"adset", nullptr}};
    for (int i = 0; i < 19; ++i) data.Set(fmt::format("key{}", i), i);
    data.Set("af-long", accents);

    MeasuredApp app;
    StoreConversion(*app, data.Dump());
    StartSdk(app);
    app.Run(1);
    const Journal firebase = app.Received("firebase");
    // Firebase takes at most 25 parameters per event. The null adset is dropped, which leaves 21
    // attributes, and the four added fields fill the event. The 22nd attribute, af_long, moves to
    // the second one.
    EXPECT_EQ(firebase.Only("appsflyer_attribution_1").Members().size(), 25u);
    EXPECT_THAT(firebase.All("appsflyer_attribution_2"),
                ElementsAre(R"({"af_long":")" + accents.substr(0, 200) +
                            R"(","nb_part":2,"nb_parts":2,"event_type":"nb_analytics","session":1})"));
    EXPECT_THAT(firebase.All("mmp_install"),
                ElementsAre(R"({"source":"net","campaign":"7","ad_set":"","creative":"",)"
                            R"("event_type":"nb_analytics","session":1})"));
}

TEST(PublisherSdk, ConversionTextThatGivesNoMapIsNotAnOrganicInstall) {
    // The last three are valid JSON but not maps, and have to be refused just like the broken
    // text.
    for (const char* text : {"{broken", "null", "[]", "\"text\""}) {
        MeasuredApp app;
        StoreConversion(*app, text);
        StartSdk(app);
        app.Run(1);
        EXPECT_TRUE(app.log.Contains("Failed to parse conversion data JSON")) << text;
        EXPECT_THAT(app.Received("firebase").Names(), IsEmpty());
        EXPECT_FALSE(NimbrelAnalytics::Mmp(*app).IsInstallReported());
    }
}

TEST(PublisherSdk, SanitizesKeys) {
    // A key must begin with a letter and has at most 40 characters, the added "k" included: 45
    // ones become "k" and 39 ones. The two bytes of "é" give a single underscore.
    const std::pair<std::string, std::string> cases[] = {
        {"af-status", "af_status"},
        {"1st key", "k1st_key"},
        {"é", "k_"},
        {std::string(45, 'a'), std::string(40, 'a')},
        {std::string(45, '1'), "k" + std::string(39, '1')},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(SanitizeKey(key), expected);
}

TEST(PublisherSdk, WarningsReachTheScreenOnlyInTestMode) {
    MeasuredApp app;
    NBLog::Warn(*app, "unseen");
    EXPECT_EQ(NBDebugOverlay::Instance(*app), nullptr);

    NBLog::Configure(*app, false, true);
    for (int i = 1; i <= 101; ++i) NBLog::Warn(*app, std::to_string(i));
    const auto& messages = NBDebugOverlay::Instance(*app)->Messages();
    EXPECT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages.front(), "2");
    EXPECT_EQ(NBDebugOverlay::PanelSize(400, 10), Vec2(376, 360));
}

TEST(PublisherSdk, WarningsCanBeDismissedSinglyOrAllAtOnce) {
    MeasuredApp app;
    const auto& gui = app->Shared<GuiLayer>();
    const auto tap = [&](std::string_view text) {
        app.Frames(3);
        // Finds the first control with this text, so with three warnings up, "×" closes the
        // oldest.
        const auto control = std::ranges::find(gui.Controls(), text, &GuiLayer::Control::text);
        ASSERT_NE(control, gui.Controls().end()) << text;
        app->input.Press(0, control->center);
        app->input.Release(0, control->center);
        app.Frames(5);
    };
    for (const char* message : {"one", "two", "three"}) NBDebugOverlay::Push(*app, message);

    tap("×");
    EXPECT_THAT(NBDebugOverlay::Instance(*app)->Messages(), ElementsAre("two", "three"));
    tap("Clear All");
    EXPECT_TRUE(gui.Controls().empty());
}

} // namespace
} // namespace Vantor::Nimbrel::Sdk
