/*
 * Feeds fuzzed text to readers of outside data and checks promises about what they make of it.
 * Target::Run hands the text to one function of the table, then searches the captured log for
 * exceptions that components raised. Input may be refused with a std::runtime_error where the call
 * goes through Accepts, while a broken promise is a std::logic_error that leaves Run. One Rig
 * serves many inputs, so functions that use its preferences or files write them afresh.
 */
#include "fuzz/targets.h"

#include "core/files.h"
#include "cross_promo/assets/asset_cache_manager.h"
#include "cross_promo/config/config_parser.h"
#include "cross_promo/utils/platform_util.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "measurement/qv_event_queue.h"
#include "notifications/notification_handler.h"
#include "publisher_sdk/event_parameters.h"
#include "scenes/measurement_setup.h"
#include "scenes/world/level_builder.h"
#include "services/firebase_kit.h"
#include "support/commit_watch.h"

namespace Vantor::Fuzz {
namespace {

// std::logic_error does not derive from std::runtime_error, so Accepts cannot mistake a broken
// promise for refused input.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("broken promise: ") + promise);
}

/// A `std::runtime_error` is how readers and kits turn bad input down.
bool Accepts(const std::function<void()>& attempt) {
    // File system errors derive from std::runtime_error and count as a refusal too; a
    // std::out_of_range or std::bad_alloc passes on to the caller.
    try {
        attempt();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void PromotionDocument(Rig& rig, const std::string& text) {
    using namespace CrossPromo;
    // The parse is not wrapped in Accepts, so bad text has to come back as a disabled config; an
    // exception here fails the input.
    const CrossPromoConfig config = ConfigParser::Parse(text, "com.example.game", rig->clock.UtcNow());
    Require(config.Enabled || config.AllAds.empty(), "a disabled document has no creatives");
    Require(!config.Enabled || text.find('\0') == std::string::npos, "a text with a NUL byte is no document");
    for (const AdPointer& ad : config.AllAds) {
        Require(!ad->AdId.empty(), "a creative has an id");
        // The result is dropped: the call is made to see whether a strange link makes it throw.
        PlatformUtil::ExtractGameIdFromStoreLink(ad->StoreLink);
    }
    for (const std::string& url : AssetCacheManager::CollectActiveUrls(config.AllAds))
        Require(AssetCacheManager::GetExtensionFromUrl(url).find('/') == std::string::npos,
                "an address cannot choose its file's folder");
}

/// A "$" in the text stands for the cache folder, which no mutation could guess.
void CacheManifest(Rig& rig, const std::string& text) {
    // The outsider lies beside the cache folder, so a manifest path such as $/../outsider would
    // reach it if eviction followed it.
    const auto cache = rig->dataDir / "cache", outsider = rig->dataDir / "outsider";
    std::string manifestText;
    for (const char character : text)
        manifestText += character == '$' ? cache.string() : std::string{character};
    // The files are written again for each input, because an eviction for an earlier one may have
    // deleted them.
    WriteFile(cache / "cache_manifest.json", manifestText);
    WriteFile(cache / "a.png", "cached");
    WriteFile(outsider, "not the cache's");

    CrossPromo::AssetManifest manifest(cache, rig->clock);
    manifest.HasEntry("http://a");
    manifest.EvictUnreferencedEntries({"http://a"}, 7);
    // A limit of 0 leaves no room for an entry, so the total must come down to exactly 0 whatever
    // sizes the manifest claimed.
    manifest.EvictToMaxSize(0);
    Require(manifest.GetTotalCacheSize() == 0, "eviction reaches its limit");
    Require(std::filesystem::exists(outsider), "eviction stays inside the cache folder");
}

// Loads the text as a queue, saves it and loads it a second time. Entries dropped by the first
// load do not count against the promise: if three can be read, three must still be there after the
// save.
template <class Record> StoredQueue<Record> RestoreOutbox(Rig& rig, const std::string& text) {
    constexpr const char* Key = "FuzzedOutbox";
    rig->prefs.SetString(Key, text);
    const StoredQueue<Record> queue(rig->prefs, Key);
    queue.Save();
    Require(StoredQueue<Record>(rig->prefs, Key).Size() == queue.Size(), "a save loses no entry");
    return queue;
}

void FirebaseOutbox(Rig& rig, const std::string& text) {
    using namespace Nimbrel::Sdk;
    const auto queue = RestoreOutbox<EventDispatcher::QueuedFirebaseEvent>(rig, text);
    for (std::size_t index = 0; index < queue.Size(); ++index) {
        const auto& event = queue[index];
        DescribeSent(event.parameters, 1);
        // A refusal would hold back every later event for good, so here none is allowed.
        rig->Service<FirebaseKit>().LogEvent(event.eventName, ToFirebaseParameters(event.parameters, 1));
    }
}

void MetaAndAppMetricaOutbox(Rig& rig, const std::string& text) {
    const auto queue = RestoreOutbox<QV_EventQueue::QueuedEvent>(rig, text);
    for (std::size_t index = 0; index < queue.Size(); ++index) {
        // Describe stands outside Accepts, so an exception from it fails the input. The two sends
        // are wrapped separately, so that a refusal by the first does not skip the second.
        queue[index].Describe();
        Accepts([&] { queue[index].SendToMeta(*rig); });
        Accepts([&] { queue[index].SendToAppMetrica(*rig); });
    }
}

// Stores the same text twice and claims after each. If the first claim raises 100 coins to 150,
// the second must leave 150. The handler is reset before the first claim but not between the two,
// so what it remembers of the first is part of the test.
void ClaimTwice(Rig& rig, const char* key, const std::string& text) {
    NotificationHandler& handler = NotificationHandler::Instance(*rig);
    handler.ResetTestState();
    rig->prefs.SetString(key, text);
    const int before = GameManager::StoredCoins(*rig);
    handler.ClaimPendingRewardIfAny();
    const int paid = GameManager::StoredCoins(*rig);
    Require(paid >= before, "a reward takes no coins away");

    rig->prefs.SetString(key, text);
    handler.ClaimPendingRewardIfAny();
    Require(GameManager::StoredCoins(*rig) == paid, "a reward is paid once");
    // Without this, coins paid for one input would still be there for the next.
    rig->prefs.Delete(ProgressKey::Coins);

    // The claim's event must leave the outboxes, and the seeds' instants must stay in the claim window.
    const UtcTime now = rig->clock.UtcNow();
    rig.Frames(2);
    rig->clock.MoveWallClock(now - rig->clock.UtcNow());
}

void NotificationData(Rig& rig, const std::string& text) {
    NotificationHandler::RewardSummary(text);
    ClaimTwice(rig, NotificationHandler::KEY_PENDING_REWARD, text);
}

void RewardLedger(Rig& rig, const std::string& text) {
    ClaimTwice(rig, NotificationHandler::KEY_REWARD_LEDGER, text);
    // Read after ClaimTwice, which moves the clock, so that the booking and the count below use
    // the same instant.
    const UtcTime now = rig->clock.UtcNow();
    NotificationHandler::Instance(*rig).AddToRewardLedger(now, "coins:1");
    // Exactly one match is asked for, which catches a booking that is lost as well as one that is
    // doubled.
    Require(std::ranges::count(NotificationHandler::ReadRewardLedger(*rig),
                               std::pair(TickCount(now), std::string("coins:1"))) == 1,
            "a damaged ledger still takes a booking");
}

void Instant(Rig&, const std::string& text) {
    // Far from UTC, so that the first and last days of the calendar fall off its ends.
    static const TimeZone zone = TimeZone::Find("Pacific/Auckland").value();
    // The text is read as ticks, as a date without a zone and as a date in the zone above.
    // Readings that yield nothing are skipped, since refusing a text breaks no promise.
    for (const auto& instant : {ParseTickText(text), ParseDateTime(text), ParseDateTime(text, zone)}) {
        if (!instant) continue;
        // The very first instant can be written, but its stored form, 0, means none.
        Require(ParseTickText(TickText(*instant)).value_or(FirstInstant) == instant,
                "an instant survives its stored form");
        Require(ParseDateTime(PreciseIsoText(*instant)) == instant, "an instant survives its written form");
    }
}

void SettingsFile(Rig& rig, const std::string& text) {
    const TempDir folder;
    // A copy, so that the data folder and settings of this input do not reach the rig. The game
    // built from it is separate from the rig's app, and is destroyed before the temporary folder
    // it writes to.
    GameOptions options = rig.options;
    options.app.dataDir = folder.Path();
    const auto file = folder.Path() / "settings.json";
    WriteFile(file, text);
    if (!Accepts([&] { options.settings.values = LoadSettings(options.app.assetDir, file); })) return;

    // Long enough for every service to start; the game scene would cost a hundred times as much.
    const auto game = MakeGame(options);
    // Set up before the first frame and read after Quit, so that faults during shutdown count as
    // well.
    const CommitWatch watch(*game);
    for (int frame = 0; frame < 20; ++frame) game->RunFrame(0.1);
    game->Quit();
    if (!watch.Faults().empty()) throw std::logic_error("the store's watch found: " + watch.Faults().front());
}

void LevelFile(Rig&, const std::string& text) {
    LevelPlan plan;
    if (!Accepts([&] { plan = ParseLevel(text, "fuzzed.level"); })) return;
    Require(!plan.cubes.empty(), "a level has cubes");
    // The length is the diagonal of the bounding box: a level 150 wide and 150 high is refused, at
    // about 212.
    Require(glm::length(BoundsOf(plan).size) < 200, "a level fits the field");
}

constexpr Target AllTargets[] = {
    {"promotion_document", PromotionDocument},
    {"cache_manifest", CacheManifest},
    {"firebase_outbox", FirebaseOutbox},
    {"meta_outbox", MetaAndAppMetricaOutbox},
    {"notification_data", NotificationData},
    {"reward_ledger", RewardLedger},
    {"instant", Instant},
    {"settings", SettingsFile},
    {"level", LevelFile},
};

} // namespace

Rig::Rig() {
    App& app = **this;
    // Built and run before the constructor returns, so that the first input already meets running
    // services.
    app.scene.Build([&] { BuildMeasurement(app, options.settings); });
    Run(2);
}

void Target::Run(Rig& rig, const std::string& text) const {
    // An exception from the reader leaves at once; the log is searched when it returns normally.
    // The exchange empties the log, so a line is judged for one input and not again for the next.
    read(rig, text);
    // Lines from before the input count too, so that an exception in the rig's first frames fails the first.
    for (const Log::Capture::Line& line : std::exchange(rig.log.lines, {}))
        if (line.level == Log::Level::Error && line.text.starts_with("Exception in "))
            throw std::logic_error(line.text);
}

// The table has static storage, so the span and pointers to its entries stay valid for the whole
// run.
std::span<const Target> Targets() {
    return AllTargets;
}

} // namespace Vantor::Fuzz
