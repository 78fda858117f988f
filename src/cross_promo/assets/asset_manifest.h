#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantor {
class Clock;
}

namespace Vantor::CrossPromo {

struct AssetManifestEntry {
    std::string Url;
    std::string LocalPath;
    std::int64_t FileSizeBytes = 0;
    std::string DownloadedAt;
    std::string LastAccessedAt;
};

struct AssetManifestData {
    std::list<AssetManifestEntry> Entries;
};

/// The record of what the cache folder holds. Every addition and removal rewrites its file, and a failure
/// to do so is ignored. It never deletes anything outside the folder, whatever its file says.
class AssetManifest {
public:
    AssetManifest(const std::filesystem::path& cacheFolder, const Clock& clock);
    AssetManifest(const AssetManifest&) = delete;
    AssetManifest& operator=(const AssetManifest&) = delete;

    /// A file that cannot be read gives an empty manifest.
    void Load();
    void Save() const;

    /// Drops an entry whose file has gone.
    bool HasEntry(const std::string& url);

    /// Counts as a use of the entry; the new time reaches the file with the next save.
    std::optional<std::string> GetLocalPath(const std::string& url);

    void AddEntry(const std::string& url, std::string localPath, std::int64_t sizeBytes);

    /// Deletes the entry's file too.
    void RemoveEntry(const std::string& url);

    std::int64_t GetTotalCacheSize() const;
    std::vector<AssetManifestEntry> GetAllEntries() const;

    /// Removes what is not in `activeUrls` and has gone unused for more than that many days.
    void EvictUnreferencedEntries(const std::set<std::string>& activeUrls, int days);

    /// Removes the least recently used entries until the rest fit.
    void EvictToMaxSize(std::int64_t maxBytes);

private:
    bool IsCacheFile(const std::filesystem::path& path) const;

    const Clock& _clock;
    std::filesystem::path _manifestPath;
    AssetManifestData _data;
    std::map<std::string, AssetManifestEntry*> _lookup;
};

} // namespace Vantor::CrossPromo
