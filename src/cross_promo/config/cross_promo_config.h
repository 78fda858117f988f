#pragma once

#include "cross_promo/config/cross_promo_ad.h"

#include <cstdint>

namespace Vantor::CrossPromo {

inline constexpr const char* DocumentKey = "crosspromo_config_v1";
inline constexpr std::int64_t BytesPerMegabyte = 1 << 20;

/// The parsed document; docs/cross_promotion.md describes its keys.
struct CrossPromoConfig {
    int SchemaVersion = 0;
    bool Enabled = false;
    int FetchIntervalSeconds = 3600;
    int AssetPreloadCount = 3;
    float DefaultMinimumViewDurationSeconds = 5;
    float DefaultRewardedMinimumViewDurationSeconds = 15;
    AdList AllAds; ///< The accepted creatives of the eligible campaigns, in document order.
    std::string RemoteConfigKey = DocumentKey;
    bool EnableDebugLogging = false;
    std::int64_t MaxCacheSizeBytes = 200 * BytesPerMegabyte;
    int CacheEvictionDays = 7;
    int MaxConcurrentDownloads = 2;
    int ImageTimeoutSeconds = 30;
    int VideoTimeoutSeconds = 120;
    int DownloadRetryCount = 2;
};

} // namespace Vantor::CrossPromo
