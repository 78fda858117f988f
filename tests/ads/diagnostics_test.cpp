/*
 * Checks the mediation's debug log, its export to a file, and the place and opening gesture of its
 * debug panel. Most tests drive an `AdsApp`, then read the log buffer, the exported file or the
 * app's own log. Expected time stamps and file names count on a test clock that starts at
 * 15:00:00.
 */
#include "ads/ad_rules.h"
#include "ads/ads_app.h"
#include "ads/debug_panel_layout.h"

namespace Vantor {
namespace {

using Mediation = AdsApp::Mediation;
using testing::HasSubstr;

TEST(AdLog, OnlyDebugLinesTrimTheBufferAndNeverInsideACharacter) {
    AdsApp app({}, [](Mediation& ads) { ads.debugSettings.enableVerboseLogging = false; });
    Mediation& ads = app.Ads();
    ads.LogDebug("unheard");
    EXPECT_EQ(ads.DebugLog(), "");

    // Each line comes to 30 characters, 9 of them bullets that take three bytes each in UTF-8.
    // Counting bytes instead of characters would therefore give a different total.
    for (int i = 0; i < 500; ++i) ads.LogWarning("●●●●●●●●●");
    EXPECT_EQ(CountCharacters(ads.DebugLog()), 15'000u);

    ads.debugSettings.enableVerboseLogging = true;
    ads.LogDebug("last");
    // Warnings went past this limit untrimmed; a single debug line cuts the buffer back to it.
    EXPECT_EQ(CountCharacters(ads.DebugLog()), 8'000u);
    EXPECT_THAT(ads.DebugLog(), testing::EndsWith("[15:00:00] last\n"));
}

TEST(AdLog, ErrorsAloneCannotGrowTheBufferWithoutEnd) {
    AdsApp app({});
    // Three million bytes in all, three times the bound checked below.
    for (int i = 0; i < 30; ++i) app.Ads().LogError(std::string(100'000, 'x'));
    EXPECT_LE(app.Ads().DebugLog().size(), 1'000'000u);
}

TEST(AdLog, TheSdkKeyIsInNoLogAndNoExport) {
    AdsApp app({AdKind::Interstitial}, [](Mediation& ads) { ads.sdkKey = "hushhush1234"; });
    // The export then falls within second 15:00:03, which its file name shows.
    app.Run(3.5);
    app.Ads().ExportDebugLogs();

    const std::string exported =
        ReadFile(app.folder.Path() / "AppLovinMax_Debug_20270110_150003.txt").value();
    EXPECT_THAT(exported, HasSubstr("SDK Key: ********1234\n"));
    // The three main interstitial units and the backfill unit; no other format loads by itself
    // here.
    EXPECT_THAT(exported, HasSubstr("Total Ads Loaded: 4\n"));
    EXPECT_THAT(exported, HasSubstr("Interstitial loaded: I1"));
    EXPECT_THAT(app.Ads().GetDebugInfo(),
                HasSubstr("Interstitial: Available=True\nRewarded: Available=False\n"));
    // Looks for just the start of the key, so a partly masked key would fail too.
    EXPECT_THAT(exported + app.Ads().GetDebugInfo(), testing::Not(HasSubstr("hush")));
    EXPECT_FALSE(app.log.Contains("hush"));
    // A key of four characters is masked whole, since showing the last four would reveal all of
    // it.
    EXPECT_EQ(Nimbrel::MaskKey("abcd"), "****");
}

TEST(AdLog, AnExportGivesItsFullPathOrOneErrorLine) {
    TestApp app;
    // With a relative data directory, the full path in the log cannot simply be the configured
    // one.
    app.options.app.dataDir = std::filesystem::relative(app.folder.Path());
    ASSERT_TRUE(app.options.app.dataDir.is_relative());
    app.Restart();
    Mediation& ads = app.Add<Mediation>();
    ads.ExportDebugLogs();
    const std::filesystem::path file = app.folder.Path() / "AppLovinMax_Debug_20270110_150000.txt";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_THAT(ads.DebugLog(), testing::EndsWith("] Debug logs exported to: " + file.string() + "\n"));

    app.Run(1);
    // A directory that already bears the next export's name makes the write fail. The second that
    // has passed keeps that name apart from the first file's.
    std::filesystem::create_directory(app.folder.Path() / "AppLovinMax_Debug_20270110_150001.txt");
    ads.ExportDebugLogs();
    EXPECT_EQ(app.log.Count("Failed to export debug logs: "), 1);
    EXPECT_EQ(app.log.Count("Debug logs exported to: "), 1);
}

TEST(AdPanel, OpensCentredAtASizeThatSuitsTheScreen) {
    // On the first screen, (1080 - 450) / 2 = 315 and (1920 - 600) / 2 = 660. The last is narrower
    // than the panel, so x is held at 0 instead of -20.
    const struct {
        Vec2 screen;
        float factor;
        Vec4 rect;
    } cases[] = {
        {{1080, 1920}, 0.75f, {315, 660, 450, 600}},
        {{2560, 1440}, 1, {1030, 370, 500, 700}},
        {{3840, 2160}, 1.15f, {1670, 730, 500, 700}},
        {{360, 640}, 0.75f, {0, 70, 400, 500}},
    };
    for (const auto& [screen, factor, expected] : cases) {
        const GuiRect rect = Nimbrel::HeldOnScreen(Nimbrel::OpeningPanelRect(screen, 1), screen);
        EXPECT_EQ(Vec4(rect.x, rect.y, rect.width, rect.height), expected);
        EXPECT_FLOAT_EQ(Nimbrel::PanelScreenFactor(screen), factor);
    }
}

TEST(AdPanel, ThreeFingersToggleItOnlyWhenTheyLandTogether) {
    // With 0 all three fingers land in one frame; with 1 the third lands two frames after the
    // first.
    for (const int framesApart : {0, 1}) {
        AdsApp app({});
        for (int finger = 0; finger < 3; ++finger) {
            app->input.Press(finger, {10, 10});
            app.Frames(framesApart);
        }
        app.Frames(3);
        // The fingers stay down for the extra frames, so a count of exactly one also shows that
        // holding them does not toggle the panel again.
        EXPECT_EQ(app.log.Count("Debug panel "), framesApart == 0 ? 1 : 0);
    }
}

} // namespace
} // namespace Vantor
