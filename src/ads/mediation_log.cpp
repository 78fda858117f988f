/*
 * Keeps the running text log in `debugLog` and turns it, with the session's figures, into an
 * export file or a short status text. LogDebug, LogWarning and LogError write to the console first
 * and then go through AppendToLog, which stamps the local time and holds the log to the large
 * ceiling. Debug lines trim it again to the small limit, so it stays short while verbose logging
 * is on.
 */
#include "ads/qv_ads_applovin.h"

#include "ads/ad_rules.h"
#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"
#include "services/device.h"

namespace Vantor::Nimbrel {

namespace {

constexpr std::size_t LogLimit = 10'000;
constexpr std::size_t LogKept = 8'000;

/// Only debug lines trim at `LogLimit`. With those off, this stops errors from piling up for ever.
constexpr std::size_t LogCeiling = 1'000'000;

// Cuts from the front, so the newest text stays. With a limit of 10,000, a log of 10,050
// characters loses its first 2,050 and keeps 8,000, which leaves room for many lines before the
// next cut. A limit must not be below `LogKept`, or the unsigned subtraction could wrap.
void TrimBeyond(std::size_t limit, std::string& log) {
    // A character takes at least one byte, so a byte count within the limit settles the matter
    // without counting characters.
    if (log.size() <= limit) return;
    const std::size_t length = CountCharacters(log);
    if (length > limit) log.erase(0, FirstCharacters(log, length - LogKept).size());
}

void Console(Log::Level level, std::string_view message) {
    Log::Write(level, fmt::format("[AppLovinMax] {}", message));
}

} // namespace

void QV_Ads_Applovin::LogDebug(std::string_view message) {
    // Switched off, a debug line reaches neither the console nor the log.
    if (!debugSettings.enableVerboseLogging) return;
    Console(Log::Level::Info, message);
    AppendToLog("", message);
    TrimBeyond(LogLimit, debugLog);
}

void QV_Ads_Applovin::LogWarning(std::string_view message) {
    Console(Log::Level::Warning, message);
    AppendToLog("WARNING: ", message);
}

void QV_Ads_Applovin::LogError(std::string_view message) {
    Console(Log::Level::Error, message);
    AppendToLog("ERROR: ", message);
}

void QV_Ads_Applovin::AppendToLog(std::string_view label, std::string_view message) {
    debugLog += fmt::format("[{}] {}{}\n", FormatTime("%H:%M:%S", GetApp().clock.LocalNow()), label, message);
    TrimBeyond(LogCeiling, debugLog);
}

void QV_Ads_Applovin::ShowMediationDebugger() {
    Kit().ShowMediationDebugger();
    LogDebug("Mediation Debugger opened");
}

std::string QV_Ads_Applovin::SessionDurationLine() const {
    return fmt::format("Session Duration: {:.1f}s", Now() - sessionStartTime);
}

void QV_Ads_Applovin::ExportDebugLogs() {
    // One reading serves the header and the file name, so the two agree.
    const LocalTime now = GetApp().clock.LocalNow();
    const Device& device = GetApp().Service<Device>();
    const PerformanceMetrics& metrics = performanceMetrics;

    std::string text = fmt::format(
        "=== AppLovin MAX Debug Export ===\n"
        "Export Time: {}\nSDK Version: {}\nEngine Version: {}\nPlatform: {}\nDevice Model: {}\n\n",
        FormatTime(DefaultTimeFormat, now), Kit().Version(), device.EngineVersion(), device.PlatformName(),
        device.Model());
    text += fmt::format("=== Configuration ===\nSDK Key: {}\nTest Mode: {}\n\n", MaskKey(sdkKey),
                        BoolText(testMode));
    text += fmt::format(
        "=== Performance Metrics ===\n{}\n"
        "Total Ads Loaded: {}\nTotal Ads Failed: {}\nTotal Ads Shown: {}\nTotal Revenue: ${:.2f}\n\n",
        SessionDurationLine(), metrics.totalAdsLoaded, metrics.totalAdsFailed, metrics.totalAdsShown,
        metrics.totalRevenue);
    text += "=== Debug Logs ===\n" + debugLog;

    const std::string name = FormatTime("AppLovinMax_Debug_%Y%m%d_%H%M%S.txt", now);
    // The text is already built, so the line logged about the export is not in the exported file.
    // A failed write ends as a logged error and does not reach the caller.
    try {
        // The data folder may have been named relative to where the game was started.
        const auto path = std::filesystem::absolute(GetApp().dataDir / name).lexically_normal();
        WriteFile(path, text);
        LogDebug("Debug logs exported to: " + path.string());
    } catch (const std::exception& failure) {
        LogError(fmt::format("Failed to export debug logs: {}", failure.what()));
    }
}

std::string QV_Ads_Applovin::GetDebugInfo() const {
    std::string text =
        fmt::format("=== AppLovin MAX Debug Info ===\n"
                    "SDK Initialized: {}\nTest Mode: {}\n{}\nTotal Revenue: ${:.2f}\nAds Shown: {}\n\n",
                    BoolText(isInitialized(GetApp())), BoolText(testMode), SessionDurationLine(),
                    performanceMetrics.totalRevenue, performanceMetrics.totalAdsShown);
    // Formats without a manager are left out.
    for (const auto& [format, manager] : adManagers)
        text += fmt::format("{}: Available={}\n", NameOf(format), BoolText(manager.config.isAdAvailable));
    return text;
}

} // namespace Vantor::Nimbrel
