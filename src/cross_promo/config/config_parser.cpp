/*
 * Turns the text of the document into a `CrossPromoConfig` in one pass: global settings first,
 * then the creatives of each eligible campaign. The settings must come first, because
 * `ParseCreative` takes its default viewing times from them. Values go through the lenient readers
 * at the end, which give a fallback instead of failing, so a bad value costs only itself. A
 * creative is dropped only when it has no id or no usable media.
 */
#include "cross_promo/config/config_parser.h"

#include "core/numbers.h"

#include <cmath>

namespace Vantor::CrossPromo::ConfigParser {
namespace {

// Each reader gets the field's present value as its fallback, so a key that is absent leaves the
// default from `CrossPromoConfig` in place.
void ReadSettings(const Json& settings, CrossPromoConfig& config) {
    const auto readInt = [&](std::string_view key, int& value) { value = GetInt(settings, key, value); };
    const auto readFloat = [&](std::string_view key, float& value) {
        value = GetFloat(settings, key, value);
    };

    config.Enabled = GetBool(settings, "enabled", config.Enabled);
    config.EnableDebugLogging = GetBool(settings, "enableDebugLogging", config.EnableDebugLogging);
    readInt("fetchIntervalSeconds", config.FetchIntervalSeconds);
    readInt("assetPreloadCount", config.AssetPreloadCount);
    readFloat("defaultMinimumViewDurationSeconds", config.DefaultMinimumViewDurationSeconds);
    readFloat("defaultRewardedMinimumViewDurationSeconds", config.DefaultRewardedMinimumViewDurationSeconds);
    readInt("cacheEvictionDays", config.CacheEvictionDays);
    readInt("maxConcurrentDownloads", config.MaxConcurrentDownloads);
    readInt("imageTimeoutSeconds", config.ImageTimeoutSeconds);
    readInt("videoTimeoutSeconds", config.VideoTimeoutSeconds);
    readInt("downloadRetryCount", config.DownloadRetryCount);

    // The document counts in megabytes and the field in bytes, so the default is converted down
    // and back: 200 MB becomes 200, then 209715200 bytes. `BytesPerMegabyte` is 64 bits wide,
    // which lets 4096 give 4294967296 where an `int` product would overflow.
    const int defaultMegabytes = ClampToInt(config.MaxCacheSizeBytes / BytesPerMegabyte);
    config.MaxCacheSizeBytes = GetInt(settings, "maxCacheSizeMB", defaultMegabytes) * BytesPerMegabyte;
}

// Without a list of ids, or without an id for this game, every game is a target. An empty list is
// still a list: "include" then matches no game and "exclude" shuts none out.
bool TargetsGame(const Json& targetGames, std::string_view gameId) {
    const Json::List* gameIds = GetList(targetGames, "gameIds");
    if (!gameIds || gameId.empty()) return true;

    // Ids are compared as text, so one that the document writes as a number can match too.
    const bool isListed =
        std::ranges::any_of(*gameIds, [&](const Json& id) { return id.ToText() == gameId; });
    const std::string mode = GetString(targetGames, "mode");
    if (mode == "include") return isListed;
    // A missing or unknown mode targets every game, listed or not; only "exclude" turns a listed
    // game away.
    return mode != "exclude" || !isListed;
}

// The match is exact and case-sensitive, and a missing or unknown type counts as an interstitial.
AdType ParseAdType(std::string_view text) {
    if (text == "rewarded") return AdType::Rewarded;
    if (text == "banner") return AdType::Banner;
    if (text == "mrec") return AdType::Mrec;
    return AdType::Interstitial;
}

// The result is always filled in, so a creative without a cap of its own still gets 3 impressions
// a day, no total limit and a cooldown of 30 minutes.
FrequencyCapData ParseFrequencyCap(const Json& cap) {
    const FrequencyCapData defaults;
    return {.MaxImpressionsPerDay = GetInt(cap, "maxImpressionsPerDay", defaults.MaxImpressionsPerDay),
            .MaxImpressionsTotal = GetInt(cap, "maxImpressionsTotal", defaults.MaxImpressionsTotal),
            .CooldownMinutes = GetInt(cap, "cooldownMinutes", defaults.CooldownMinutes)};
}

// An icon banner needs its icon, and its video as well if it is one, but no image. Any other
// creative needs the URL of its own media type; a landscape image alone is not enough.
bool NamesItsMedia(const CrossPromoAd& ad) {
    if (ad.IsIconBanner() && ad.IconUrl.empty()) return false;
    return ad.IsVideo() ? !ad.VideoUrl.empty() : ad.IsIconBanner() || !ad.ImageUrl.empty();
}

} // namespace

CrossPromoConfig Parse(std::string_view json, std::string_view currentGameId, UtcTime now) {
    CrossPromoConfig config;
    // Text that does not parse becomes an empty value. It then has no settings, `Enabled` stays
    // false, and the function returns with no creatives. `root` must outlive the loops below,
    // which walk references into it.
    const Json root = Json::Parse(json).value_or(Json());
    config.SchemaVersion = GetInt(root, "schemaVersion", config.SchemaVersion);
    if (const Json* settings = GetDict(root, "globalSettings")) ReadSettings(*settings, config);
    if (!config.Enabled) return config;

    for (const Json& campaign : root["campaigns"].Items()) {
        if (!IsCampaignEligible(campaign, currentGameId, now)) continue;
        const std::string campaignId = GetString(campaign, "campaignId");
        for (const Json& creative : campaign["creatives"].Items())
            if (AdPointer ad = ParseCreative(creative, campaignId, config))
                config.AllAds.push_back(std::move(ad));
    }
    return config;
}

bool IsCampaignEligible(const Json& campaign, std::string_view currentGameId, UtcTime now) {
    // A date that is missing or unreadable is taken as `now`, so its comparison holds and that
    // side of the range is open. The `active` flag works the other way: without it the campaign is
    // out.
    const auto bound = [&](std::string_view key) {
        return ParseDateTime(GetString(campaign, key)).value_or(now);
    };
    return GetBool(campaign, "active", false) && bound("startDate") <= now && now <= bound("endDate") &&
           TargetsGame(campaign["targetGames"], currentGameId);
}

AdPointer ParseCreative(const Json& creative, std::string campaignId, const CrossPromoConfig& config) {
    CrossPromoAd ad;
    ad.AdId = GetString(creative, "adId");
    ad.CampaignId = std::move(campaignId);
    ad.AdType = ParseAdType(GetString(creative, "adType"));
    ad.MediaType = GetString(creative, "mediaType") == "video" ? MediaType::Video : MediaType::Image;
    ad.CtaText = GetString(creative, "ctaText", DefaultCtaText);
    ad.Weight = GetInt(creative, "weight", 10);
    ad.StoreLink = ResolveStoreLink(creative["storeLinks"]);
    ad.FrequencyCap = ParseFrequencyCap(creative["frequencyCap"]);

    const Json& assets = creative["assets"];
    ad.ImageUrl = GetString(assets, "imageUrl");
    ad.ImageUrlLandscape = GetString(assets, "imageUrlLandscape");
    ad.VideoUrl = GetString(assets, "videoUrl");
    ad.CompanionImageUrl = GetString(assets, "companionImageUrl");
    ad.IconUrl = GetString(assets, "iconUrl");

    // The default of 2 means that a banner gets the icon layout only when the document asks for
    // format 1.
    ad.BannerFormat = GetInt(creative, "bannerFormat", 2);
    ad.Headline = GetString(creative, "headline");
    ad.Description = GetString(creative, "description");
    ad.RefreshIntervalSeconds = GetInt(creative, "refreshIntervalSeconds", ad.RefreshIntervalSeconds);

    // The fallbacks below depend on the type, so `AdType` has to be set before this point.
    const bool isRewarded = ad.AdType == AdType::Rewarded;
    ad.VideoDurationSeconds = GetFloat(creative, "videoDurationSeconds", 30);
    ad.CloseButtonDelaySeconds = GetFloat(creative, "closeButtonDelaySeconds", isRewarded ? -1.0f : 0.0f);
    ad.SkipButtonDelaySeconds = GetFloat(creative, "skipButtonDelaySeconds", isRewarded ? -1.0f : 5.0f);
    // Unless the settings say otherwise, the fallback is 15 seconds for a rewarded creative and 5
    // for the others.
    ad.RewardedMinViewSeconds = GetFloat(creative, "rewardedMinViewSeconds",
                                         isRewarded ? config.DefaultRewardedMinimumViewDurationSeconds
                                                    : config.DefaultMinimumViewDurationSeconds);
    ad.ShowCtaDuringPlayback = GetBool(creative, "showCtaDuringPlayback", true);

    // Tested last, because `NamesItsMedia` looks at the type, the media type, the banner format
    // and the URLs together.
    if (ad.AdId.empty() || !NamesItsMedia(ad)) return nullptr;
    return std::make_shared<CrossPromoAd>(std::move(ad));
}

std::string ResolveStoreLink(const Json& storeLinks) {
    return GetString(storeLinks, "android");
}

std::string GetString(const Json& map, std::string_view key, std::string_view fallback) {
    const Json& value = map[key];
    // Only a null value gives the fallback. A text that is present but empty stays empty, so an
    // empty `ctaText` does not turn into "Install".
    return value.IsNull() ? std::string(fallback) : value.ToText();
}

int GetInt(const Json& map, std::string_view key, int fallback) {
    const Json& value = map[key];
    if (value.IsInteger()) return static_cast<int>(*value.AsInt64());
    // A fraction loses its decimals toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const auto number = value.AsDouble()) return RoundToInt(std::trunc(*number));
    // A number in quotes is accepted as well, but one beyond the range of `int`, such as
    // "3000000000", gives the fallback.
    const auto parsed = ParseInteger(value.ToText());
    return parsed && std::in_range<int>(*parsed) ? static_cast<int>(*parsed) : fallback;
}

float GetFloat(const Json& map, std::string_view key, float fallback) {
    const Json& value = map[key];
    auto number = value.AsDouble();
    if (!number) number = ParseDouble(value.ToText());
    // Converting a double that lies outside the range of `float` is undefined, so 1e300 is first
    // brought down to the largest float.
    constexpr double Largest = std::numeric_limits<float>::max();
    return number ? static_cast<float>(std::clamp(*number, -Largest, Largest)) : fallback;
}

bool GetBool(const Json& map, std::string_view key, bool fallback) {
    return ParseBool(map[key].ToText()).value_or(fallback);
}

// The pointer leads into `map` itself and is good only while that document exists and is
// unchanged.
const Json* GetDict(const Json& map, std::string_view key) {
    return map[key].IsMap() ? &map[key] : nullptr;
}

const Json::List* GetList(const Json& map, std::string_view key) {
    return map[key].IsList() ? &map[key].Items() : nullptr;
}

} // namespace Vantor::CrossPromo::ConfigParser
