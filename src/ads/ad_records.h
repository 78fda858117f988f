#pragma once

#include "core/time.h"
#include "services/ad_kit.h"

#include <deque>
#include <map>

namespace Vantor::Nimbrel {

using AdFormat = AdKind;

struct AdFormatConfiguration {
    std::vector<std::string> androidAdUnitIds; ///< Best first: the position is the unit's priority.
    std::vector<std::string> backfillAndroidAdUnitIds;
    std::vector<std::string> iosAdUnitIds;
    std::vector<std::string> backfillIosAdUnitIds;
    int maxConcurrentLoads = 3;
    int initialLoadCount = 3; ///< Main units loaded at the start, and kept loaded after a show.
    bool autoLoadEnabled = true;
    bool isAdAvailable = false; ///< Cached by the availability poll.

    const std::vector<std::string>& GetCurrentPlatformIds() const { return androidAdUnitIds; }
    const std::vector<std::string>& GetCurrentPlatformBackfillIds() const { return backfillAndroidAdUnitIds; }
};

struct BannerConfiguration : AdFormatConfiguration {
    bool showBannerFromStart = false;
    AdViewPosition defaultPosition = AdViewPosition::BottomCenter;
};

struct MRECConfiguration : AdFormatConfiguration {
    AdViewPosition defaultPosition = AdViewPosition::Centered;
};

struct DebugSettings {
    bool enableVerboseLogging = true;
    bool showDebugUI = true;
    bool logRevenuData = true;
    bool logLoadTimes = true;
};

struct AdUnitState {
    std::string adUnitId;
    bool isBackfill = false;
    bool isReady = false;
    bool isLoading = false;
    bool didIncrementCounters = false; ///< The load in flight holds a slot of each cap.
    int retryAttempt = 0;              ///< Since the last success.
    int failureCount = 0;              ///< Never reset, so that an unreliable unit stays low in the order.
    std::string lastError;
    double loadStartTime = 0;
    float lastLoadDuration = 0;
    int configPriority = 0;
    int dynamicPriority = 0; ///< Rank by score, for the debug panel alone.
    int impressionCount = 0;
    float totalRevenue = 0;
    float averageEcpm = 0;
    LocalTime lastImpressionTime = LocalTime::min();
    AdInfo lastAdInfo;

    bool IsIdle() const { return !isReady && !isLoading; }
};

/// Units in their configured order. A pool never changes size once built, so pointers into it last.
using AdUnitPool = std::vector<AdUnitState>;

struct AdFormatManager {
    AdFormatConfiguration& config;
    AdFormat format;
    AdUnitPool adUnits;
    AdUnitPool backfillUnits;
    std::string currentActiveId; ///< The unit last shown.
    std::deque<std::string> loadQueue;
    int concurrentLoads = 0;
    float totalLoadTime = 0;
    int totalLoadAttempts = 0;
    std::deque<std::string> loadHistory; ///< Oldest first.
};

struct PerformanceMetrics {
    int totalAdsLoaded = 0;
    int totalAdsFailed = 0;
    int totalAdsShown = 0;
    int totalAdsClicked = 0;
    float totalRevenue = 0;
    float sessionDuration = 0;
    float averageLoadTime = 0; ///< Over the successful loads of every format.
    std::map<std::string, float> loadTimesByUnit;
    std::map<std::string, int> impressionsByUnit;
    std::map<std::string, float> revenueByUnit;
    int mainAdsShown = 0;
    int backfillAdsShown = 0;
};

} // namespace Vantor::Nimbrel
