#pragma once

#include "cross_promo/assets/asset_manifest.h"
#include "cross_promo/config/cross_promo_config.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Vantor::CrossPromo {

/// The folder of downloaded media. It must outlive the routines that it starts on a host.
class AssetCacheManager {
public:
    explicit AssetCacheManager(App& app);

    /// Evicts, then brings the media of every creative onto the device, the heaviest creative first, and sets
    /// its paths and `AssetsReady`. `onComplete` runs once: inside this call when nothing is missing.
    /// `preloadLimit` has no effect.
    void PreloadAssets(Component& host, AdList ads, int preloadLimit, const CrossPromoConfig& config,
                       std::function<void()> onComplete);

    bool IsAssetCached(const std::string& url) { return _manifest.HasEntry(url); }
    std::optional<std::string> GetCachedPath(const std::string& url) { return _manifest.GetLocalPath(url); }
    std::shared_ptr<const Picture> LoadCachedTexture(const std::string& url);
    void ClearCache();

    /// Where that address is kept, whether or not it has been downloaded.
    std::filesystem::path GetCachePath(const std::string& url) const;

    static std::string ComputeHash(const std::string& url);
    static std::string GetExtensionFromUrl(const std::string& url);
    static std::set<std::string> CollectActiveUrls(const AdList& ads);

private:
    using Config = std::shared_ptr<const CrossPromoConfig>;

    /// Takes the local path, which is empty after a failure.
    using Waiter = std::function<void(const std::string&)>;

    Routine PreloadAdAssets(Component& host, AdPointer ad, Config config, std::function<void()> onEnd);

    /// Ends once the download has begun, or has been joined to one of the same address.
    Routine QueueDownload(Component& host, std::string url, MediaType kind, Config config, Waiter waiter);
    void FinishDownload(const std::string& url, bool isSuccess, std::int64_t sizeBytes);

    App& _app;
    std::filesystem::path _cacheRoot;
    AssetManifest _manifest;
    int _activeDownloads = 0;
    std::map<std::string, std::vector<Waiter>> _waitersByUrl;
};

} // namespace Vantor::CrossPromo
