/*
 * Draws the debug panel and handles its toggle, its size and its buttons. On each pass OnGui
 * prepares the styles if needed, holds the window on the screen, and then draws either the small
 * opening button or the window with one selected tab. The window's rectangle is kept in screen
 * pixels, while its contents are laid out in units of `uiScale`, so OnGui converts on the way in
 * and out. The tabs read the managers, metrics and log directly, and a few buttons load or show
 * ads from inside the drawing pass.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/debug_panel_layout.h"
#include "core/memory.h"
#include "core/numbers.h"
#include "core/strings.h"

#include <fmt/core.h>

namespace Vantor::Nimbrel {

namespace {

constexpr float Gap = 10;
constexpr std::size_t HistoryLinesShown = 10;
constexpr std::size_t LogLinesShown = 50;

GuiRect Scaled(GuiRect rect, float factor) {
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={}>{}</color>", color, text);
}

/// The index at which the last `count` of `size` items begin.
std::size_t TailStart(std::size_t size, std::size_t count) {
    // Taking the smaller number first keeps the unsigned subtraction from wrapping: 60 items with
    // a count of 50 start at 10, and 3 items with a count of 10 start at 0.
    return size - std::min(size, count);
}

} // namespace

void QV_Ads_Applovin::PollDebugToggle() {
    const Input& input = GetApp().input;
    // The touch gesture needs exactly three touches, so a fourth finger on the screen does not
    // match.
    if (!input.KeyWentDown("F8") && !(input.Touches().size() == 3 && input.FirstTouchBegan())) return;
    showDebugPanel = !showDebugPanel;
    LogDebug(showDebugPanel ? "Debug panel opened" : "Debug panel closed");
}

// Runs on the first pass and again from DrawSizeRow, since the font sizes and `uiScale` both
// depend on `sizeMultiplier`.
void QV_Ads_Applovin::InitializeGUIStyles() {
    // The multiplier is a divisor in DrawSizeRow and part of the scale that OnGui divides by, so
    // zero or less becomes 1.
    if (sizeMultiplier <= 0) sizeMultiplier = 1;
    uiScale = PanelScreenFactor(GetApp().screenSize) * sizeMultiplier;
    const auto fontSize = [this](float base) {
        // Sizes are rounded to whole numbers: a base of 14 at a multiplier of 1.5 gives 21, and a
        // base of 12 gives 18.
        return static_cast<float>(RoundToInt(base * sizeMultiplier));
    };
    boldLabelStyle = {.fontSize = fontSize(14), .bold = true};
    richTextStyle = {.fontSize = fontSize(12), .richText = true};
    scaledLabelStyle = scaledButtonStyle = {.fontSize = fontSize(12)};
    guiStylesInitialized = true;
}

void QV_Ads_Applovin::UpdateDebugWindowPosition() {
    const Vec2 screen = GetApp().screenSize;
    // The opening rectangle is computed once, until the flag is cleared again. The hold below runs
    // on each pass, so it also corrects a window that was dragged too far in the last pass or that
    // no longer fits a changed screen.
    if (!std::exchange(debugWindowInitialized, true))
        debugWindowRect = OpeningPanelRect(screen, sizeMultiplier);
    debugWindowRect = HeldOnScreen(debugWindowRect, screen);
}

void QV_Ads_Applovin::OnGui(Gui& gui) {
    if (!guiStylesInitialized) InitializeGUIStyles();
    UpdateDebugWindowPosition();
    if (!debugSettings.showDebugUI) return;

    if (!showDebugPanel) {
        if (gui.ButtonAt({GetApp().screenSize.x - 110, 10, 100, 30}, "Debug Panel")) {
            // Clearing the flag makes the next pass place the window afresh. Opening by this
            // button therefore resets position and size, while the F8 toggle brings the window
            // back where it was.
            debugWindowInitialized = false;
            showDebugPanel = true;
        }
        return;
    }

    // The size slider changes the scale and the window's size during the pass, so only the position is
    // taken back, at the scale with which the pass began.
    const float scale = uiScale;
    const float outerScale = std::exchange(gui.scale, scale);
    // Window works in scaled units. At a scale of 2, a rectangle at x 300 and 800 wide goes in as
    // x 150 and 400 wide; if it is dragged to x 160, the stored position becomes 320.
    const GuiRect dragged = gui.Window("AppLovin MAX Debug Panel", Scaled(debugWindowRect, 1 / scale),
                                       [&] { DrawDebugWindow(gui); });
    debugWindowRect.x = dragged.x * scale;
    debugWindowRect.y = dragged.y * scale;
    // Whatever is drawn after the panel must find the scale it had before.
    gui.scale = outerScale;
}

void QV_Ads_Applovin::DrawSizeRow(Gui& gui) {
    // The choice is collected here and applied after the row, so that the whole row is drawn with
    // one size and one set of styles.
    float chosen = sizeMultiplier;
    gui.Row([&] {
        gui.Label("UI Size:", scaledLabelStyle, 60);
        chosen = gui.Slider(sizeMultiplier, 0.5f, 2, 150);
        gui.Label(fmt::format("{:.1f}x", sizeMultiplier), scaledLabelStyle, 40);
        if (gui.Button("Reset", scaledButtonStyle, {50, 0})) chosen = 1;
    });
    // Tiny differences are ignored, so an untouched slider does not rebuild the styles on each
    // pass.
    if (std::abs(chosen - sizeMultiplier) <= 0.01f) return;

    // The exchange stores the new multiplier and hands back the old one. Going from 1 to 1.5 gives
    // a growth of 1.5, and a window 400 wide becomes 600. The new value must be stored before
    // InitializeGUIStyles, which reads it.
    const float growth = chosen / std::exchange(sizeMultiplier, chosen);
    InitializeGUIStyles();
    debugWindowRect.width *= growth;
    debugWindowRect.height *= growth;
}

void QV_Ads_Applovin::DrawDebugWindow(Gui& gui) {
    DrawSizeRow(gui);
    gui.Space(Gap);
    // The width is compared in screen pixels, not in scaled units.
    selectedDebugTab = gui.SelectionGrid(selectedDebugTab, debugTabNames, debugWindowRect.width > 600 ? 7 : 3,
                                         scaledButtonStyle);

    // Height kept free below the scrolled tab for the row of buttons: a font size of 12 leaves 36.
    const float buttonRowHeight = scaledButtonStyle.fontSize + 24;
    debugScrollPosition = gui.Scroll("Tab", buttonRowHeight, [&] {
        // Tab 0 is the overview, the next ones follow the order of `AllAdKinds`, so tab 1 shows
        // its first entry, and a tab past those shows the logs. `debugTabNames` has to keep the
        // same order.
        if (selectedDebugTab == 0)
            DrawOverviewTab(gui);
        else if (selectedDebugTab <= std::ssize(AllAdKinds))
            DrawFormatTab(gui, AllAdKinds.at(selectedDebugTab - 1));
        else
            DrawLogsTab(gui);
    });

    // Drawn outside the scroll area, so the buttons stay in view. Clearing empties only the log;
    // the performance metrics keep their values.
    gui.Row([&] {
        if (gui.Button("Clear Logs", scaledButtonStyle)) debugLog.clear();
        if (gui.Button("Export Logs", scaledButtonStyle)) ExportDebugLogs();
        if (gui.Button("Mediation Debugger", scaledButtonStyle)) ShowMediationDebugger();
        if (gui.Button("Close", scaledButtonStyle)) showDebugPanel = false;
    });
}

// Called without lines, it draws the heading alone, and the caller adds its own rows below.
void QV_Ads_Applovin::DrawSection(Gui& gui, const std::string& title,
                                  std::initializer_list<std::string> lines) const {
    gui.Space(Gap);
    gui.Label(title, boldLabelStyle);
    for (const std::string& line : lines) gui.Label(line, scaledLabelStyle);
}

void QV_Ads_Applovin::DrawOverviewTab(Gui& gui) const {
    gui.Label("Overview", boldLabelStyle);
    gui.Space(Gap);
    gui.Label("SDK Initialized: " +
                  (isInitialized(GetApp()) ? Colored("green", "Yes") : Colored("red", "No")),
              richTextStyle);
    gui.Label(fmt::format("Test Mode: {}", BoolText(testMode)), scaledLabelStyle);
    gui.Label(SessionDurationLine(), scaledLabelStyle);

    const PerformanceMetrics& metrics = performanceMetrics;
    DrawSection(gui, "Performance Metrics",
                {fmt::format("Total Ads Loaded: {}", metrics.totalAdsLoaded),
                 fmt::format("Total Ads Failed: {}", metrics.totalAdsFailed),
                 fmt::format("Total Ads Shown: {}", metrics.totalAdsShown),
                 fmt::format("Total Ads Clicked: {}", metrics.totalAdsClicked),
                 fmt::format("Total Revenue: ${:.2f}", metrics.totalRevenue),
                 fmt::format("Average Load Time: {:.2f}s", metrics.averageLoadTime),
                 fmt::format("Main Ads Shown: {}", metrics.mainAdsShown),
                 fmt::format("Backfill Ads Shown: {}", metrics.backfillAdsShown)});

    DrawSection(gui, "Ad Availability");
    // Covers formats without a manager too, which show as not ready, as does each format before
    // the SDK is initialized.
    for (const auto& [format, isAvailable] : GetAllAdAvailability())
        gui.Label(fmt::format("{}: {}", NameOf(format),
                              isAvailable ? Colored("green", "Ready") : Colored("red", "Not Ready")),
                  richTextStyle);

    // The shift by 20 divides by 1,048,576 and drops the remainder, so 1,572,864 bytes show as 1
    // MB.
    DrawSection(
        gui, "Memory Usage",
        {fmt::format("Managed Memory: {} MB", HeapBytesInUse() >> 20),
         fmt::format("Active Ad Units: {}", activeAdUnits.size()),
         fmt::format("Global Concurrent Loads: {}/{}", globalConcurrentLoads, globalMaxConcurrentLoads)});
}

void QV_Ads_Applovin::DrawFormatTab(Gui& gui, AdFormat format) {
    const AdFormatManager* manager = Manager(format);
    if (!manager) return gui.Label(fmt::format("No configuration for {}", NameOf(format)), scaledLabelStyle);

    const AdFormatConfiguration& config = manager->config;
    gui.Label(fmt::format("{} Details", NameOf(format)), boldLabelStyle);
    DrawSection(
        gui, "Configuration",
        {fmt::format("Auto Load: {}", BoolText(config.autoLoadEnabled)),
         fmt::format("Max Concurrent Loads: {}", config.maxConcurrentLoads),
         fmt::format("Initial Load Count: {}", config.initialLoadCount),
         fmt::format("Is Available: {}", BoolText(config.isAdAvailable)),
         "Current Active ID: " + (manager->currentActiveId.empty() ? "None" : manager->currentActiveId),
         fmt::format("Concurrent Loads: {}", manager->concurrentLoads),
         fmt::format("Total Load Attempts: {}", manager->totalLoadAttempts)});

    DrawSection(gui, "Main Ad Units");
    // A copy is sorted because the order of the real pool matters: it decides ties in
    // GetBestAvailableUnit and in ReorderAdUnitsByPerformance. Rank 0, the best, comes first.
    AdUnitPool ranked = manager->adUnits;
    std::ranges::sort(ranked, {}, &AdUnitState::dynamicPriority);
    for (const AdUnitState& unit : ranked) DrawAdUnitInfo(gui, unit);

    if (!manager->backfillUnits.empty()) DrawSection(gui, "Backfill Ad Units");
    // Backfill units are drawn in pool order, since the reordering by performance ranks only main
    // units.
    for (const AdUnitState& unit : manager->backfillUnits) DrawAdUnitInfo(gui, unit);

    const auto& history = manager->loadHistory;
    if (!history.empty()) DrawSection(gui, "Recent Load History");
    for (std::size_t i = TailStart(history.size(), HistoryLinesShown); i < history.size(); ++i)
        gui.Label(history[i], scaledLabelStyle);

    gui.Space(Gap);
    // Show Ad goes straight to ShowBestAvailableAd, so the checks in ShowAd for removed ads and
    // for the app-open gap do not apply to it.
    gui.Row([&] {
        if (gui.Button("Load All", scaledButtonStyle)) LoadEverything(format);
        if (gui.Button("Show Ad", scaledButtonStyle)) ShowBestAvailableAd(format, "debug_test");
    });
}

void QV_Ads_Applovin::DrawAdUnitInfo(Gui& gui, const AdUnitState& unit) const {
    const auto pair = [&](const std::string& left, const std::string& right) {
        gui.Row([&] {
            gui.Label(left, scaledLabelStyle, 150);
            gui.Label(right, scaledLabelStyle, 120);
        });
    };
    // Ready wins over loading, so a unit that is both shows as ready. The color below tests the
    // flags in the same order and must change together with this line.
    const std::string state = unit.isReady ? "Ready" : unit.isLoading ? "Loading" : "Not Ready";
    const char* color = unit.isReady ? "green" : unit.isLoading ? "yellow" : "red";

    gui.Box([&] {
        gui.Label(Colored(color, "● " + unit.adUnitId), richTextStyle);
        // C is the configured place and D the current rank: C0/D2 was listed first and now ranks
        // third.
        pair("Status: " + state, fmt::format("Priority: C{}/D{}", unit.configPriority, unit.dynamicPriority));
        pair(fmt::format("Impressions: {}", unit.impressionCount),
             fmt::format("Revenue: ${:.2f}", unit.totalRevenue));
        pair(fmt::format("eCPM: ${:.2f}", unit.averageEcpm), fmt::format("Failures: {}", unit.failureCount));
        if (unit.retryAttempt > 0)
            gui.Label(fmt::format("Retry Attempt: {}", unit.retryAttempt), scaledLabelStyle);
        if (!unit.lastError.empty()) gui.Label("Last Error: " + unit.lastError, scaledLabelStyle, 350);
        if (unit.lastLoadDuration > 0)
            gui.Label(fmt::format("Last Load Time: {:.2f}s", unit.lastLoadDuration), scaledLabelStyle);
    });
}

void QV_Ads_Applovin::DrawLogsTab(Gui& gui) const {
    gui.Label("Debug Logs", boldLabelStyle);
    gui.Space(Gap);
    if (debugLog.empty()) return gui.Label("No logs yet", scaledLabelStyle);
    const auto lines = Split(debugLog, '\n');
    // Each log entry ends in a newline, so the last piece may be empty. Such a piece still counts
    // towards the 50 but is not drawn.
    for (std::size_t i = TailStart(lines.size(), LogLinesShown); i < lines.size(); ++i)
        if (!lines[i].empty()) gui.Label(std::string(lines[i]), scaledLabelStyle);
}

} // namespace Vantor::Nimbrel
