/*
 * Checks the cache that downloads the images and videos of cross-promotion ads, against a local
 * server and a real folder. Preload hands ads to the cache, runs the app until completion is
 * reported and gives the time taken; the ads then carry their file paths and whether they are
 * ready. Restart puts a new cache on the same folder, as a second start of the game would. Two
 * tests work on the manifest, the cache's record of its files, directly or by editing it.
 */
#include "core/files.h"
#include "cross_promo/assets/asset_cache_manager.h"
#include "engine/net/http_client.h"
#include "services/service_mode.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor::CrossPromo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Fault = LoopbackServer::Reply::Fault;

AdPointer ImageAd(std::string url) {
    return std::make_shared<CrossPromoAd>(CrossPromoAd{.ImageUrl = url});
}

AdPointer VideoAd(std::string url) {
    return std::make_shared<CrossPromoAd>(CrossPromoAd{.MediaType = MediaType::Video, .VideoUrl = url});
}

// The order of the members matters: the cache and the folder path are built from the app.
// Destruction runs in reverse, so the cache goes before the app, and the server outlasts both.
struct AssetCacheTest : testing::Test {
    /// Gives the seconds that it took.
    double Preload(const AdList& ads) {
        int completions = 0;
        cache->PreloadAssets(app.Add<Component>(), ads, 0, config, [&] { ++completions; });
        const double seconds = RunUntil(app, [&] { return completions > 0; });
        // Two more frames give a second, mistaken completion the chance to show up in the count.
        app.Frames(2);
        EXPECT_EQ(completions, 1);
        return seconds;
    }

    void Restart() {
        app.Restart();
        // Replacing the cache builds it on the restarted app, so it knows no more than the folder
        // holds.
        cache.emplace(*app);
    }

    LoopbackServer server;
    TestApp app;
    CrossPromoConfig config;
    std::optional<AssetCacheManager> cache{*app};
    const fs::path folder = app.folder.Path() / "crosspromo_cache";
};

// The name is the first 32 hex digits of the address's SHA-256. The extension comes from the path
// alone, in lower case, so the .png in the query, in a bare host name or in a text that is no full
// address does not count.
TEST_F(AssetCacheTest, NamesFilesByDigestAndKnownExtension) {
    EXPECT_EQ(cache->GetCachePath("abc"), folder / "ba7816bf8f01cfea414140de5dae2223.bin");
    const std::pair<const char*, const char*> cases[] = {{"https://h/a.b/c.JPG?x=1.png#y.mp4", ".jpg"},
                                                         {"https://h/a.webm", ".webm"},
                                                         {"https://h/a.gif", ".bin"},
                                                         {"https://h.png", ".bin"},
                                                         {"a.png", ".bin"}};
    for (const auto& [url, extension] : cases)
        EXPECT_EQ(cache->GetCachePath(url).extension(), extension) << url;
}

TEST_F(AssetCacheTest, KeepsToTheLimitAndASecondStartDownloadsNothing) {
    const auto makeAds = [&] {
        AdList ads;
        for (const char* path : {"/a", "/b", "/c", "/d", "/a"}) ads.push_back(ImageAd(server.Url(path)));
        ads.push_back(VideoAd(server.Url("/e")));
        return ads;
    };
    // The delay makes downloads overlap, so the server can see how many run at once. Each body is
    // its own path, which shows later that every file went to the right ad.
    for (const char* path : {"/a", "/b", "/c", "/d", "/e"})
        server.Serve(path, {.body = path, .delayMilliseconds = 150});
    Preload(makeAds());
    EXPECT_EQ(server.MostAtOnce(), 2);
    EXPECT_EQ(server.TotalRequests(), 5) << "two downloads of one address are joined";

    // These stand for files left behind when the game was killed during a write. The next start
    // has to clear them away.
    const auto drafts = {folder / "killed.mp4.part", folder / "killed.png.tmp"};
    for (const fs::path& draft : drafts) WriteFile(draft, "half");
    Restart();
    // New ads carry no paths yet, so the ones checked below must come from the cache.
    const AdList ads = makeAds();
    EXPECT_EQ(Preload(ads), 0);
    EXPECT_EQ(server.TotalRequests(), 5);
    EXPECT_EQ(ReadFile(ads[4]->CachedImagePath), "/a");
    EXPECT_EQ(ReadFile(ads[5]->CachedVideoPath), "/e");
    for (const fs::path& draft : drafts) EXPECT_FALSE(fs::exists(draft)) << draft;

    // A listed file that has vanished must be downloaded again, and a limit of zero must not stop
    // that.
    fs::remove(ads[1]->CachedImagePath);
    config.MaxConcurrentDownloads = 0;
    Preload(makeAds());
    EXPECT_EQ(server.Requests("/b"), 2);

    cache->ClearCache();
    EXPECT_FALSE(cache->IsAssetCached(server.Url("/a")));
}

TEST_F(AssetCacheTest, RetriesTwiceWithPausesAndTimesOut) {
    const LoopbackServer::Reply error{.status = 500}, cut{.body = "whole", .fault = Fault::Cut};
    const LoopbackServer::Reply stall{.body = "whole", .fault = Fault::Stall};
    config.VideoTimeoutSeconds = 2;

    // The three attempts meet an error, a stall and a cut. The stall lasts until the two-second
    // timeout, and the two pauses before the retries take two seconds each, which makes at least
    // six.
    const AdPointer lost = VideoAd(server.Serve("/lost", std::vector{error, stall, cut}));
    const double seconds = Preload({lost});
    EXPECT_GE(seconds, 2 + 2 + 2);
    EXPECT_LT(seconds, 10);
    EXPECT_EQ(server.Requests("/lost"), 3);
    EXPECT_FALSE(lost->AssetsReady);
    // Neither the cut nor the stalled download may leave a partial file.
    EXPECT_TRUE(fs::is_empty(folder));

    const AdPointer saved = ImageAd(server.Serve("/saved", std::vector{cut, error, {.body = "whole"}}));
    Preload({saved});
    EXPECT_EQ(ReadFile(saved->CachedImagePath), "whole");

    // With a negative retry count not even a first attempt is made, and completion comes at once.
    config.DownloadRetryCount = -1;
    EXPECT_EQ(Preload({ImageAd(server.Url("/never"))}), 0);
    config.DownloadRetryCount = 1;
    app->Shared<ServiceModes>()[ServiceModes::Name::Network] = ServiceMode::Fail;
    const AdPointer offline = ImageAd(server.Url("/never"));
    int completions = 0;
    cache->PreloadAssets(app.Add<Component>(), {offline}, 0, config, [&] { ++completions; });
    EXPECT_TRUE(app->Shared<HttpClient>().IsBusy()) << "a request is sent without a network, and fails";
    // The single retry still waits out its pause of two seconds.
    EXPECT_GE(RunUntil(app, [&] { return completions > 0; }), 2);
    EXPECT_EQ(server.Requests("/never"), 0);
    EXPECT_FALSE(offline->AssetsReady);
}

// This banner format depends on its icon, so the missing image does not hold it back. A video ad
// depends on its video, and its image is not even requested. A file address does not become ready.
TEST_F(AssetCacheTest, OnlyTheDecidingFileMakesACreativeReady) {
    const AdPointer banner = ImageAd(server.Url("/missing"));
    banner->AdType = AdType::Banner;
    banner->BannerFormat = 1;
    banner->IconUrl = server.Serve("/icon", {.body = "icon"});
    const AdPointer video = VideoAd(server.Serve("/video", {.body = "video"}));
    video->ImageUrl = server.Url("/unused");
    const AdPointer local = ImageAd("file://" + (app.folder.Path() / "prefs.sqlite").string());

    Preload({banner, video, local});
    EXPECT_TRUE(banner->AssetsReady);
    EXPECT_TRUE(video->AssetsReady);
    EXPECT_FALSE(local->AssetsReady);
    EXPECT_EQ(server.Requests("/unused"), 0);
}

TEST_F(AssetCacheTest, EvictsByAgeThenByLastUse) {
    AssetManifest manifest(folder, app->clock);
    for (const char* name : {"old", "wanted", "touched", "recent"}) {
        if (name == std::string("touched")) app->clock.MoveWallClock(48h);
        // A second between entries gives each its own time, so their order of age is certain.
        app->clock.MoveWallClock(1s);
        WriteFile(folder / name, "x");
        manifest.AddEntry(name, folder / name, 100);
    }
    app->clock.MoveWallClock(6 * 24h);
    // By now "old" and "wanted" are just over eight days old and the other two six. With a limit
    // of seven days "old" goes, while "wanted" stays because it is still referenced. Sizes are the
    // recorded ones, so three entries of 100 make 300, whatever the files hold.
    manifest.EvictUnreferencedEntries({"wanted"}, 7);
    EXPECT_FALSE(fs::exists(folder / "old"));
    EXPECT_EQ(manifest.GetTotalCacheSize(), 300);

    // The lookup is made for its effect: it marks the entry as just used, so it outlives the newer
    // "recent".
    manifest.GetLocalPath("touched");
    manifest.EvictToMaxSize(100);
    // Loading again shows that the evictions were written to disk and not just made in memory.
    manifest.Load();
    ASSERT_EQ(manifest.GetAllEntries().size(), 1u);
    EXPECT_EQ(manifest.GetAllEntries()[0].Url, "touched");
}

TEST_F(AssetCacheTest, AnEditedManifestCannotDeleteOutsideTheFolder) {
    const fs::path victim = app.folder.Path() / "victim";
    WriteFile(victim, "precious");
    fs::create_directory_symlink(app.folder.Path(), folder / "link");
    Json::List entries;
    // The three paths reach the same outside file directly, through a parent step and through a
    // linked folder. The last two begin inside the cache folder, so comparing the start of the
    // path would not be enough. The sizes together exceed a 64-bit integer.
    for (const fs::path& path : {victim, folder / ".." / "victim", folder / "link" / "victim"})
        entries.push_back(
            Json::Map{{"Url", path.string()}, {"LocalPath", path.string()}, {"FileSizeBytes", INT64_MAX}});
    WriteFile(folder / "cache_manifest.json", Json(Json::Map{{"Entries", entries}}).Dump());

    Restart();
    EXPECT_FALSE(cache->IsAssetCached(victim));
    // With no ads to load, none of the listed entries is wanted, and completion must still be
    // reported.
    Preload({});
    EXPECT_EQ(ReadFile(victim), "precious");
}

} // namespace
} // namespace Vantor::CrossPromo
