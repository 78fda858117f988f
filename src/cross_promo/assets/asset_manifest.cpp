/*
 * Remembers which address is stored in which file, in a JSON document next to those files. The
 * entries are in _data, and _lookup maps each address to its entry by pointer, so both must change
 * together. Adding and removing save at once, while GetLocalPath updates the time of use in memory
 * only, to be saved with the next change. The two evictions choose entries by that time and call
 * RemoveEntry, which deletes the file as well.
 */
#include "cross_promo/assets/asset_manifest.h"

#include "core/files.h"
#include "core/json.h"
#include "engine/clock.h"

#include <algorithm>

namespace Vantor::CrossPromo {
namespace {

constexpr double SecondsPerDay = 86400;

/// Far beyond any real file, and small enough that no manifest's total can overflow.
constexpr std::int64_t LargestFileBytes = std::int64_t{1} << 40;

// Missing or mistyped fields turn into empty text or 0, and a size of -5 becomes 0, so it cannot
// lower the total.
AssetManifestEntry FromJson(const Json& entry) {
    const auto text = [&](std::string_view key) { return entry[key].AsString().value_or(""); };
    const std::int64_t size = entry["FileSizeBytes"].AsInt64().value_or(0);
    return {text("Url"), text("LocalPath"), std::clamp<std::int64_t>(size, 0, LargestFileBytes),
            text("DownloadedAt"), text("LastAccessedAt")};
}

// The keys must match those in FromJson, or a field is lost on the next load.
Json ToJson(const AssetManifestEntry& entry) {
    return Json::Map{{"Url", entry.Url},
                     {"LocalPath", entry.LocalPath},
                     {"FileSizeBytes", entry.FileSizeBytes},
                     {"DownloadedAt", entry.DownloadedAt},
                     {"LastAccessedAt", entry.LastAccessedAt}};
}

} // namespace

AssetManifest::AssetManifest(const std::filesystem::path& cacheFolder, const Clock& clock)
    : _clock(clock), _manifestPath(cacheFolder / "cache_manifest.json") {
    Load();
}

void AssetManifest::Load() {
    _lookup.clear();
    _data = {};
    const Json stored = Json::Parse(ReadFile(_manifestPath).value_or("")).value_or(Json());
    for (const Json& item : stored["Entries"].Items()) {
        AssetManifestEntry entry = FromJson(item);
        // RemoveEntry deletes whatever LocalPath names, so an entry that points outside the folder
        // is not taken in.
        if (entry.Url.empty() || !IsCacheFile(entry.LocalPath)) continue;
        AssetManifestEntry& kept = _data.Entries.emplace_back(std::move(entry));
        _lookup[kept.Url] = &kept;
    }
}

void AssetManifest::Save() const {
    Json::List entries;
    for (const AssetManifestEntry& entry : _data.Entries) entries.push_back(ToJson(entry));
    try {
        WriteFile(_manifestPath, Json(Json::Map{{"Entries", std::move(entries)}}).DumpIndented());
    } catch (const std::runtime_error&) {
        // The worst that follows is a repeated download.
    }
}

bool AssetManifest::HasEntry(const std::string& url) {
    const auto found = _lookup.find(url);
    if (found == _lookup.end()) return false;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(found->second->LocalPath, ignored)) return true;
    // The file has vanished, so its entry goes too and the address can be downloaded again.
    RemoveEntry(url);
    return false;
}

std::optional<std::string> AssetManifest::GetLocalPath(const std::string& url) {
    const auto found = _lookup.find(url);
    if (found == _lookup.end()) return std::nullopt;
    found->second->LastAccessedAt = PreciseIsoText(_clock.UtcNow());
    return found->second->LocalPath;
}

void AssetManifest::AddEntry(const std::string& url, std::string localPath, std::int64_t sizeBytes) {
    if (url.empty() || !IsCacheFile(localPath)) return;
    const std::string now = PreciseIsoText(_clock.UtcNow());
    const auto existing = std::ranges::find(_data.Entries, url, &AssetManifestEntry::Url);
    // An existing entry is overwritten in place, so that a repeated download does not add a second
    // one for the address.
    AssetManifestEntry& entry = existing != _data.Entries.end() ? *existing : _data.Entries.emplace_back();
    entry = {url, std::move(localPath), sizeBytes, now, now};
    _lookup[url] = &entry;
    Save();
}

void AssetManifest::RemoveEntry(const std::string& url) {
    const auto removed = _lookup.extract(url);
    if (!removed) return;
    std::error_code ignored;
    // The file goes first, because its path belongs to the entry that the next step destroys.
    std::filesystem::remove(removed.mapped()->LocalPath, ignored);
    // Compares with the extracted key, which survives even when url refers to text inside an
    // erased entry.
    _data.Entries.remove_if([&](const AssetManifestEntry& entry) { return entry.Url == removed.key(); });
    Save();
}

std::int64_t AssetManifest::GetTotalCacheSize() const {
    std::int64_t total = 0;
    for (const AssetManifestEntry& entry : _data.Entries) total += entry.FileSizeBytes;
    return total;
}

std::vector<AssetManifestEntry> AssetManifest::GetAllEntries() const {
    return {_data.Entries.begin(), _data.Entries.end()};
}

void AssetManifest::EvictUnreferencedEntries(const std::set<std::string>& activeUrls, int days) {
    const UtcTime cutOff = _clock.UtcNow() - FromSeconds(days * SecondsPerDay);
    // Walks over copies, since RemoveEntry changes the list.
    for (const AssetManifestEntry& entry : GetAllEntries()) {
        const auto lastUse = ParseDateTime(entry.LastAccessedAt);
        // An unreadable time keeps the entry here, whereas EvictToMaxSize treats it as the oldest.
        if (!activeUrls.contains(entry.Url) && lastUse && *lastUse < cutOff) RemoveEntry(entry.Url);
    }
}

void AssetManifest::EvictToMaxSize(std::int64_t maxBytes) {
    if (GetTotalCacheSize() <= maxBytes) return;

    std::multimap<UtcTime, std::string> byLastUse;
    for (const AssetManifestEntry& entry : _data.Entries)
        byLastUse.emplace(ParseDateTime(entry.LastAccessedAt).value_or(FirstInstant), entry.Url);
    for (const auto& [lastUse, url] : byLastUse) {
        // With sizes 50, 40 and 30 from oldest to newest and a limit of 80, the total of 120 drops
        // to 70 after one removal, and the rest stay.
        if (GetTotalCacheSize() <= maxBytes) break;
        RemoveEntry(url);
    }
}

bool AssetManifest::IsCacheFile(const std::filesystem::path& path) const {
    // Comparing the folders themselves sees through ".." and symbolic links.
    const std::filesystem::path name = path.filename();
    std::error_code ignored;
    // The manifest's own name is refused, or evicting such an entry would delete the manifest. A
    // null character is refused because system calls would end the path there.
    return !name.empty() && name != "." && name != ".." && name != _manifestPath.filename() &&
           path.native().find('\0') == std::string::npos &&
           std::filesystem::equivalent(path.parent_path(), _manifestPath.parent_path(), ignored);
}

} // namespace Vantor::CrossPromo
