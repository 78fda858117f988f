/*
 * Tracks events through the app's analytics object and checks what Firebase, Meta, AppMetrica and
 * AppsFlyer each receive. A test launches a MeasuredApp, tracks something, runs the app so that
 * the queues can deliver, and reads the journal of a service by event name. The expected JSON is
 * compared as whole text, so key order and number format count as well. Journals go on across
 * launches, which is how the tests see that something is not sent twice.
 */
#include "publisher_sdk/max_revenue_extensions.h"
#include "services/ad_kit.h"
#include "support/measured_app.h"

namespace Vantor {
namespace {

using QV::QV_Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Analytics, GivesEachServiceAnEventInItsOwnForm) {
    MeasuredApp app;
    app.Relaunch();
    app.Analytics().TrackEvent(
        "shot", Json::Map{{"a", 5}, {"b", 2.5}, {"c", true}, {"d", nullptr}, {"session", 9}, {"f", 12.3f}});
    app.Analytics().TrackAdEvent(QV::AdFormat::Banner2, "home", "Not_Available");
    app.Run(1);

    const Journal firebase = app.Received("firebase");
    // Firebase loses the null, gets the bool as the text True, and has the caller's session 9
    // replaced by the real session number 1 at the end.
    EXPECT_THAT(
        firebase.All("shot"),
        ElementsAre(R"({"a":5,"b":2.5,"c":"True","f":12.3,"event_type":"nb_analytics","session":1})"));
    // Firebase gets tidied values: Banner2 becomes banner and Not_Available loses its underscore.
    // The two services below get banner2 and the result unchanged.
    EXPECT_THAT(
        firebase.All("ads_fill"),
        ElementsAre(R"({"format":"banner","placement":"home","result":"NotAvailable","connection":"True",)"
                    R"("event_type":"nb_analytics","session":1})"));
    for (const char* service : {"meta", "appmetrica"}) {
        const Journal journal = app.Received(service);
        EXPECT_THAT(journal.All("shot"),
                    ElementsAre(R"({"a":5,"b":2.5,"c":true,"d":null,"session":9,"f":12.3})"));
        EXPECT_THAT(
            journal.All("ads_fill"),
            ElementsAre(
                R"({"placement":"home","format":"banner2","result":"Not_Available","connection":true})"));
    }
    // AppsFlyer takes text alone, so numbers and bools are quoted; the null is left out.
    EXPECT_THAT(app.Received("appsflyer").All("shot"),
                ElementsAre(R"({"a":"5","b":"2.5","c":"True","session":"9","f":"12.3"})"));
}

TEST(Analytics, ReportsStepsAndLevelsOncePerInstall) {
    MeasuredApp app;
    // The second launch tracks the same step and level again, and the stored marks must hold them
    // back.
    for (int launch = 0; launch < 2; ++launch) {
        app.Relaunch();
        app.Analytics().TrackFTUE(1, "first_shot", QV_Analytics::FTUEState::ftue_start);
        app.Analytics().TrackLevelProgression(5, QV_Analytics::LevelState::level_complete,
                                              Json::Map{{"state", "theirs"}, {"balls", 2}});
        app.Run(1);
    }
    for (const char* service : {"firebase", "appmetrica", "appsflyer"})
        EXPECT_THAT(app.Received(service).Names(),
                    ElementsAre("ftue_funnel", "level_5_completed", "level_progression"));
    // The caller's state gives way to the level state, while balls, which clashes with nothing, is
    // appended.
    EXPECT_THAT(app.Received("meta").All("level_progression"),
                ElementsAre(R"({"level_number":5,"state":"level_complete","session_count":1,"balls":2})"));
    // These marks are what prevents a repeat. Their spelling has to stay: with other keys,
    // installs that have already reported a step would report it again.
    EXPECT_EQ(app->prefs.GetInt("qv_ftue_1ftue_start"), 1);
    EXPECT_EQ(app->prefs.GetString("5level_complete"), "true");
    EXPECT_EQ(app->prefs.GetString("NBSdk_lvl_5_level_complete"), "true");
}

TEST(Analytics, ReportsAPaidImpressionEverywhereAndAFreeOneToFirebaseAlone) {
    MeasuredApp app;
    app.Relaunch();
    app.Analytics().ReportMaxAdRevenue("APPOPEN", "", "unit", 0.25, "exact", "dsp");
    app.Analytics().ReportMaxAdRevenue("INTER", "Net", "unit", 0, "", "");
    const AdInfo impression{
        .AdUnitIdentifier = "unit", .AdFormat = "INTER", .NetworkName = "Net", .Revenue = 0.5};
    Nimbrel::Sdk::MaxRevenueExtensions::Report(Nimbrel::Sdk::NimbrelAnalytics::AdRevenue(*app), &impression);
    app.Run(1);

    const Journal firebase = app.Received("firebase");
    // Both direct reports arrive here, the one with no revenue included; the third name comes from
    // the report made through the extension.
    EXPECT_THAT(firebase.Names(), ElementsAre("ad_impression", "ad_impression", "nb_ad_impression"));
    EXPECT_THAT(
        firebase.All("nb_ad_impression"),
        ElementsAre(
            R"({"ad_platform":"max","ad_source":"Net","ad_format":"INTER","ad_unit_name":"unit",)"
            R"("currency":"USD","value":0.5,"platform":"nimbrel","event_type":"nb_analytics","session":1})"));
    // A single entry of 0.25: neither the free impression nor the 0.5 from the extension reaches
    // Meta.
    EXPECT_THAT(app.Received("meta").All("AdImpression"),
                ElementsAre(R"({"fb_currency":"USD","value_to_sum":0.25})"));
    const Json appMetrica = app.Received("appmetrica").Only("ad_revenue");
    EXPECT_EQ(appMetrica["ad_type"].ToText(), "Other");
    EXPECT_EQ(appMetrica["payload"].Dump(),
              R"({"adapter_class":"dsp","mediation_platform":"admob","session_count":"1"})");
    // The paid impression came with an empty network name, and this is the name given in its
    // place.
    EXPECT_EQ(app.Received("appsflyer").Only("ad_revenue")["monetization_network"].ToText(), "AppLovin");
}

TEST(Analytics, SendsTheLastThreeEventsOnceAsTheAppIsLeft) {
    MeasuredApp app;
    app.Relaunch();
    std::string accents;
    // Each é takes two bytes in UTF-8, so a cut made by bytes would give a different length from
    // one made by characters.
    for (int i = 0; i < 150; ++i) accents += "é";
    for (const char* name : {"first", "second", "third", "rewarded_fallback"})
        app.Analytics().TrackEvent(name);
    app.Analytics().TrackEvent("fourth", Json::Map{{"tx", accents}});
    app.Run(1);
    // Losing focus and quitting follow each other as they do on a real exit, yet the context must
    // go out once.
    app->SetFocused(false);
    app->Quit();
    app.Relaunch();

    const Json context = app.Received("firebase").Only("app_quit_context");
    // Of five tracked events the last three are second, third and fourth, because
    // rewarded_fallback is not remembered.
    EXPECT_EQ(context["last_event_1"].ToText(), "second");
    EXPECT_EQ(context["last_event_2_data"].ToText(), "{}");
    // The data is cut at 100 characters: the opening {"tx":" takes 7, which leaves 93 letters of
    // two bytes each.
    EXPECT_EQ(context["last_event_3_data"].ToText(), R"({"tx":")" + accents.substr(0, 93 * 2));
    EXPECT_NEAR(context["time_since_last_event"].AsDouble().value_or(0), 1, 0.05);
}

TEST(Analytics, RemoteSwitchCutsOffAppsFlyerAlone) {
    MeasuredApp app;
    app.options.remote = app.folder.Path() / "remote.json";
    // The switch arrives as the text false, not as a JSON bool, and must still turn the service
    // off for plain events and ad revenue alike.
    WriteFile(app.options.remote, R"({"appsflyer_send_all_events":"false"})");
    app.Relaunch();
    app.Analytics().TrackEvent("shot");
    app.Analytics().ReportMaxAdRevenue("INTER", "Net", "unit", 1, "", "");
    app.Run(1);
    EXPECT_THAT(app.Received("appsflyer").Names(), IsEmpty());
    EXPECT_THAT(app.Received("appmetrica").Names(), ElementsAre("shot", "ad_revenue"));
}

TEST(Analytics, ChurnSkipsMetaAndSurvivesARefusalByAppMetrica) {
    MeasuredApp app;
    app.Relaunch();
    const Json churn = Json::Map{{"user_behavior", "left"}};
    app.Analytics().TrackChurnBehavior(churn);
    // AppMetrica refuses the second report alone, so it ends with one, while Firebase and
    // AppsFlyer still get both.
    app.Switch(ServiceModes::Name::AppMetrica, ServiceMode::Fail);
    app.Analytics().TrackChurnBehavior(churn);
    app.Run(1);
    for (const auto& [service, count] :
         {std::pair{"firebase", 2u}, {"appsflyer", 2u}, {"appmetrica", 1u}, {"meta", 0u}})
        EXPECT_EQ(app.Received(service).All("ad_churn_behavior").size(), count) << service;
}

} // namespace
} // namespace Vantor
