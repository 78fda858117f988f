/*
 * Brings the media of creatives into a cache folder and fills in their local paths. PreloadAssets
 * evicts old files, then starts one routine per creative; each takes what the manifest has and
 * passes the rest to QueueDownload, which joins requests for the same address and limits how many
 * transfers run at once. FinishDownload frees the slot, records a successful file in the manifest
 * and calls the waiters. A creative's routine ends when all its downloads have reported, and the
 * last one to end completes the preload.
 */
#include "cross_promo/assets/asset_cache_manager.h"

#include "core/log.h"
#include "core/sha256.h"
#include "core/strings.h"
#include "cross_promo/assets/asset_downloader.h"
#include "engine/app.h"
#include "engine/net/url.h"

namespace Vantor::CrossPromo {
namespace {

namespace fs = std::filesystem;

// Both references lead into the creative, so it must outlive the asset; writing to path sets the
// creative's own field.
struct Asset {
    const std::string& url;
    std::string& path;
    MediaType kind = MediaType::Image;
};

std::vector<Asset> AssetsToLoad(CrossPromoAd& ad) {
    std::vector<Asset> assets;
    const auto add = [&](Asset asset) {
        if (!asset.url.empty()) assets.push_back(asset);
    };
    // A video without a companion image asks for no picture but the icon; with one, its still
    // images are fetched too.
    if (!ad.IsVideo() || !ad.CompanionImageUrl.empty()) {
        add({ad.ImageUrl, ad.CachedImagePath});
        add({ad.ImageUrlLandscape, ad.CachedImageLandscapePath});
        add({ad.CompanionImageUrl, ad.CachedCompanionImagePath});
    }
    add({ad.IconUrl, ad.CachedIconPath});
    if (ad.IsVideo()) add({ad.VideoUrl, ad.CachedVideoPath, MediaType::Video});
    return assets;
}

/// The one file without which the creative cannot be shown.
const std::string& DecidingPath(const CrossPromoAd& ad) {
    if (ad.IsIconBanner()) return ad.CachedIconPath;
    return ad.IsVideo() ? ad.CachedVideoPath : ad.CachedImagePath;
}

/// What a video, or an image, is called until it is whole.
bool IsDraft(const fs::path& file) {
    return file.extension() == ".part" || file.extension() == ".tmp";
}

/// Makes the folder, and clears away the downloads that a kill cut short.
fs::path PrepareFolder(const fs::path& folder) {
    std::error_code error, ignored;
    fs::create_directories(folder, ignored);
    for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error))
        if (IsDraft(file->path())) fs::remove(file->path(), ignored);
    return folder;
}

} // namespace

// The folder has to be ready before the manifest, which reads from it and checks its paths against
// it.
AssetCacheManager::AssetCacheManager(App& app)
    : _app(app), _cacheRoot(PrepareFolder(fs::absolute(app.dataDir / "crosspromo_cache"))),
      _manifest(_cacheRoot, app.clock) {}

void AssetCacheManager::PreloadAssets(Component& host, AdList ads, int /*preloadLimit*/,
                                      const CrossPromoConfig& config, std::function<void()> onComplete) {
    _manifest.EvictUnreferencedEntries(CollectActiveUrls(ads), config.CacheEvictionDays);
    _manifest.EvictToMaxSize(config.MaxCacheSizeBytes);
    // With no creative there would be no routine to count down to zero, so completion is reported
    // here.
    if (ads.empty()) return onComplete();

    // Creatives of equal weight keep the order in which they came.
    std::ranges::stable_sort(ads, std::greater(), &CrossPromoAd::Weight);
    const auto pending = std::make_shared<std::size_t>(ads.size());
    const auto onEnd = [pending, onComplete = std::move(onComplete)] {
        if (--*pending == 0) onComplete();
    };
    // A copy, since a refresh may replace the document while this preload still runs.
    const auto settings = std::make_shared<const CrossPromoConfig>(config);
    for (const AdPointer& ad : ads) host.Start(PreloadAdAssets(host, ad, settings, onEnd));
}

Routine AssetCacheManager::PreloadAdAssets(Component& host, AdPointer ad, Config config,
                                           std::function<void()> onEnd) {
    int started = 0;
    int cached = 0;
    const auto ended = std::make_shared<int>(0);
    const std::vector<Asset> assets = AssetsToLoad(*ad);
    for (const Asset& asset : assets) {
        // HasEntry drops an entry whose file is gone, so a true answer means that GetLocalPath has
        // a path to give.
        if (_manifest.HasEntry(asset.url)) {
            asset.path = *_manifest.GetLocalPath(asset.url);
            ++cached;
            continue;
        }
        ++started;
        // Holds the creative, because the field it writes lives in there. A failure also counts as
        // an end, or the loop below would wait for ever; it leaves the field as it was.
        const Waiter waiter = [ad, ended, &field = asset.path](const std::string& path) {
            if (!path.empty()) field = path;
            ++*ended;
        };
        Routine queued = QueueDownload(host, asset.url, asset.kind, config, waiter);
        co_await queued;
    }
    while (*ended < started) co_await NextFrame();

    ad->AssetsReady = !DecidingPath(*ad).empty();
    Log::Info("[CrossPromo] Ad {}: ready={}, downloaded={}, cached={}", Excerpt(ad->AdId),
              BoolText(ad->AssetsReady), started, cached);
    onEnd();
}

Routine AssetCacheManager::QueueDownload(Component& host, std::string url, MediaType kind, Config config,
                                         Waiter waiter) {
    std::vector<Waiter>& waiters = _waitersByUrl[url];
    waiters.push_back(std::move(waiter));
    // Only the first request for an address goes on to download; FinishDownload serves the later
    // ones along with it.
    if (waiters.size() > 1) co_return;

    while (_activeDownloads >= std::max(config->MaxConcurrentDownloads, 1)) co_await NextFrame();
    // Taken right after the wait, with no suspension in between, so another routine cannot claim
    // the same slot. FinishDownload gives it back.
    ++_activeDownloads;

    const bool isVideo = kind == MediaType::Video;
    const auto download = isVideo ? AssetDownloader::DownloadVideo : AssetDownloader::DownloadImage;
    const int timeout = isVideo ? config->VideoTimeoutSeconds : config->ImageTimeoutSeconds;
    host.Start(
        download(_app, url, GetCachePath(url), timeout, config->DownloadRetryCount,
                 [this, url](bool isSuccess, std::int64_t size) { FinishDownload(url, isSuccess, size); }));
}

void AssetCacheManager::FinishDownload(const std::string& url, bool isSuccess, std::int64_t sizeBytes) {
    --_activeDownloads;
    const std::string path = isSuccess ? GetCachePath(url).string() : "";
    if (isSuccess) _manifest.AddEntry(url, path, sizeBytes);
    // The list leaves the map before any waiter runs, so a request made from a waiter starts a new
    // list and does not change this one.
    const auto finished = _waitersByUrl.extract(url);
    for (const Waiter& waiter : finished.mapped()) waiter(path);
}

std::shared_ptr<const Picture> AssetCacheManager::LoadCachedTexture(const std::string& url) {
    const auto path = _manifest.GetLocalPath(url);
    return path ? AssetDownloader::LoadTextureFromDisk(*path) : nullptr;
}

void AssetCacheManager::ClearCache() {
    std::error_code ignored;
    fs::remove_all(_cacheRoot, ignored);
    PrepareFolder(_cacheRoot);
    // Rebuilds the index as well, since its old entries name files that were just deleted.
    _manifest.Load();
}

fs::path AssetCacheManager::GetCachePath(const std::string& url) const {
    return _cacheRoot / (ComputeHash(url) + GetExtensionFromUrl(url));
}

std::string AssetCacheManager::ComputeHash(const std::string& url) {
    return Sha256Hex(url).substr(0, 32);
}

// Only the path counts, in lower case: /a/Pic.PNG?v=2 gives .png. The query still changes the file
// name, because the hash covers the whole address.
std::string AssetCacheManager::GetExtensionFromUrl(const std::string& url) {
    const std::string path = ToLower(Url::Parse(url).value_or(Url()).path);
    for (const char* extension : {".jpg", ".jpeg", ".png", ".mp4", ".webm"})
        if (path.ends_with(extension)) return extension;
    return ".bin";
}

std::set<std::string> AssetCacheManager::CollectActiveUrls(const AdList& ads) {
    std::set<std::string> urls;
    for (const AdPointer& ad : ads)
        urls.insert({ad->ImageUrl, ad->ImageUrlLandscape, ad->VideoUrl, ad->CompanionImageUrl, ad->IconUrl});
    // A creative that lacks some medium adds an empty address, which stands for no file.
    urls.erase("");
    return urls;
}

} // namespace Vantor::CrossPromo
