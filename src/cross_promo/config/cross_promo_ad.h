#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::CrossPromo {

/// App-open placements have no type of their own: they show interstitial creatives.
enum class AdType { Interstitial, Rewarded, Banner, Mrec };
enum class MediaType { Image, Video };

constexpr std::string_view NameOf(AdType type) {
    constexpr std::string_view names[] = {"Interstitial", "Rewarded", "Banner", "Mrec"};
    return names[static_cast<int>(type)];
}

constexpr std::string_view NameOf(MediaType type) {
    return type == MediaType::Video ? "Video" : "Image";
}

inline constexpr const char* DefaultCtaText = "Install";

/// A limit of 0 or less is no limit.
struct FrequencyCapData {
    int MaxImpressionsPerDay = 3;
    int MaxImpressionsTotal = -1;
    int CooldownMinutes = 30;
};

/// One creative. A text that the document leaves out is empty.
struct CrossPromoAd {
    std::string AdId;
    CrossPromo::AdType AdType{};
    CrossPromo::MediaType MediaType{};
    std::string ImageUrl;
    std::string ImageUrlLandscape;
    std::string VideoUrl;
    std::string CompanionImageUrl;
    std::string StoreLink;
    std::optional<std::string> CtaText;
    int Weight = 0;
    std::string CampaignId;
    float VideoDurationSeconds = 0;
    int BannerFormat = 0;
    std::string IconUrl;
    std::string Headline;
    std::string Description;
    int RefreshIntervalSeconds = 45;
    float CloseButtonDelaySeconds = 0;
    float SkipButtonDelaySeconds = 0;
    float RewardedMinViewSeconds = 0;
    bool ShowCtaDuringPlayback = false;
    std::optional<FrequencyCapData> FrequencyCap;

    // Set by the media cache.
    std::string CachedIconPath;
    std::string CachedImagePath;
    std::string CachedImageLandscapePath;
    std::string CachedVideoPath;
    std::string CachedCompanionImagePath;
    bool AssetsReady = false;

    bool IsVideo() const { return MediaType == CrossPromo::MediaType::Video; }

    /// A banner of format 1: an icon beside a headline and a description.
    bool IsIconBanner() const { return AdType == CrossPromo::AdType::Banner && BannerFormat == 1; }
};

/// Shared, so that a creative outlives its document for as long as it is shown or downloaded.
using AdPointer = std::shared_ptr<CrossPromoAd>;
using AdList = std::vector<AdPointer>;

} // namespace Vantor::CrossPromo
