// A child process plays and is killed for real. Play is repeatable, so the same round is first rehearsed on a
// copy of the data folder: that tells what had been earned, and what each service had accepted, at any frame.
// A kill seldom falls just after a commit, so the whole-app tests, and a scripted launch here, have each
// commit read back.

#include "core/numbers.h"
#include "core/strings.h"
#include "measurement/qv_analytics.h"
#include "playtest/solver.h"
#include "support/commit_watch.h"
#include "support/journal.h"
#include "support/outboxes.h"
#include "support/random_player.h"
#include "support/soak.h"
#include "support/stored_progress.h"
#include "support/test_player.h"
#include "support/veteran.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

constexpr std::size_t MomentsInRound = 1200;
constexpr const char* ProbeKey = "ProbesSent";
constexpr std::string_view ProbePrefix = "probe_";

using Entries = std::map<std::string, int>;

std::optional<Entries> EventsIn(std::string_view outbox) {
    Entries entries;
    const auto parsed = Json::Parse(outbox);
    if (!parsed) return outbox.empty() ? std::optional(entries) : std::nullopt;
    for (const Json& event : (*parsed)["events"].Items()) ++entries[event.Dump()];
    return entries;
}

std::optional<Entries> InstantsIn(std::string_view ledger) {
    Entries entries;
    for (const std::string_view entry : Split(ledger, ';')) {
        if (entry.empty()) continue;
        const std::string_view instant = entry.substr(0, entry.find('='));
        if (instant.size() == entry.size() || !ParseInteger(instant)) return std::nullopt;
        ++entries[std::string(instant)];
    }
    return entries;
}

/// A stored record that changes an entry at a time, each change saved by itself, and how often each entry
/// appears in it; nothing when it cannot be read.
struct Record {
    const char* key;
    std::optional<Entries> (*entries)(std::string_view text);
};

/// The events that the services have yet to accept, and the instants of the rewards that booked reminders
/// carry.
constexpr std::array<Record, 3> Records{
    {{"QV_NonFirebaseQ", EventsIn}, {"NBSdk_FbQ", EventsIn}, {ReminderLedgerKey, InstantsIn}}};

struct Progress {
    Stored earned, records;
};

Progress ProgressIn(const Prefs& prefs) {
    Progress progress;
    for (const char* key : ProgressKeys)
        if (prefs.Has(key)) progress.earned[key] = TextOf(prefs, key);
    for (const Record& record : Records)
        if (prefs.Has(record.key)) progress.records[record.key] = TextOf(prefs, record.key);
    return progress;
}

/// A record may change many times in a frame, so after a kill it can hold entries that came and went within
/// the frame. It must still be readable, and hold every entry that it held both before and after the frame.
std::string RecordFault(const Stored& saved, const Stored& before, const Stored& after) {
    for (const Record& record : Records) {
        const auto read = [&record](const Stored& stored) {
            const auto found = stored.find(record.key);
            return record.entries(found == stored.end() ? "" : found->second);
        };
        const auto kept = read(saved), earlier = read(before), later = read(after);
        if (!kept) return fmt::format("{} is unreadable: {}", record.key, saved.at(record.key));
        for (const auto& [entry, count] : *earlier) {
            const auto inLater = later->find(entry), inKept = kept->find(entry);
            const int stood = inLater == later->end() ? 0 : std::min(count, inLater->second);
            if ((inKept == kept->end() ? 0 : inKept->second) < stood)
                return fmt::format("{} lost {}", record.key, entry);
        }
    }
    return "";
}

fs::path JournalFile(const fs::path& folder, const std::string& service) {
    return folder / "services" / (service + ".jsonl");
}

/// Numbered events, so that a lost or repeated one shows. The number is saved with the event by the game's
/// own save of its outbox, at the end of the frame.
void SendProbe(App& app) {
    auto* analytics = QV::QV_Analytics::Instance(app);
    if (!analytics) return;
    const int number = app.prefs.GetInt(ProbeKey) + 1;
    app.prefs.SetInt(ProbeKey, number);
    analytics->TrackEvent(fmt::format("{}{}", ProbePrefix, number), {});
}

std::vector<int> ProbesAmong(const std::vector<std::string>& names) {
    std::vector<int> numbers;
    for (const std::string& name : names)
        if (name.starts_with(ProbePrefix)) numbers.push_back(std::stoi(name.substr(ProbePrefix.size())));
    return numbers;
}

/// What the game owes, in words that the stored debts and the ledger's can both be put in.
std::string DebtsText(int coins, std::vector<std::string> prizes, int fiveBalls) {
    std::ranges::sort(prizes);
    return fmt::format("coins {}, prizes [{}], five balls {}", coins, fmt::join(prizes, ", "), fiveBalls);
}

/// A prize for what the player already holds in full pays nothing. The game strikes such a debt off when it
/// pays it, and the ledger, which sees only holdings, some frames later, so neither side counts it.
bool PaysNothing(std::string_view prize, const Stored& stored) {
    const std::string key = prize == "Heart" ? "Hearts" : fmt::format("Booster_{}", prize);
    const auto held = stored.find(key);
    return held != stored.end() &&
           Ledger::IsFull(prize, static_cast<int>(ParseInteger(held->second).value_or(0)));
}

std::string DebtsText(const Ledger::Debts& owed, const Stored& stored) {
    int coins = 0;
    std::vector<std::string> prizes;
    for (const Ledger::Debt& debt : owed.due) {
        if (debt.prize == "Coins")
            coins += debt.amount;
        else if (!PaysNothing(debt.prize, stored))
            prizes.insert(prizes.end(), debt.amount, debt.prize);
    }
    return DebtsText(coins, std::move(prizes), owed.fiveBalls);
}

/// The keys under which the game stores what it owes: a won level's coins, a watched ad's prize by its
/// placement, and the takes of the additional balls that have yet to bring them.
std::string DebtsText(const Stored& stored) {
    const auto number = [&](const char* key) {
        const auto found = stored.find(key);
        return found == stored.end() ? 0 : static_cast<int>(ParseInteger(found->second).value_or(-1));
    };
    constexpr std::string_view BoosterPlacement = "booster_";
    std::vector<std::string> prizes;
    if (const auto found = stored.find("AdRewardOwed"); found != stored.end()) {
        std::string_view prize = found->second;
        if (prize == "free_heart") prize = "Heart";
        if (prize.starts_with(BoosterPlacement)) prize.remove_prefix(BoosterPlacement.size());
        if (!PaysNothing(prize, stored)) prizes.emplace_back(prize);
    }
    return DebtsText(number("WinCoinsOwed"), std::move(prizes), number("FiveBallsOwed"));
}

/// How a round begins, before the random player takes over.
enum class Deed {
    None,
    Win,           ///< solve the level, so that kills can fall on the win screen, with its coins owed
    TakeFiveBalls, ///< take the additional-balls booster in a level, which owes five balls to the next
};

/// A deed in some rounds, so that even the short form kills the game while it owes the player something.
Deed DeedOfRound(int round) {
    constexpr int Cycle = 8;
    if (round % Cycle == 1) return Deed::Win;
    if (round % Cycle == 5) return Deed::TakeFiveBalls;
    return Deed::None;
}

void Perform(Deed deed, Playtest::Player& player, RandomPlayer& random) {
    if (deed == Deed::None) return;
    random.ReachLevel();
    if (deed == Deed::Win) Playtest::Solve(player);
    if (deed == Deed::TakeFiveBalls) random.Tap("UseBooster:AdditionalBalls");
}

/// What a round starts from: what the launch that the last kill ended still owed, and its deed.
struct Round {
    Ledger::Debts owed;
    Deed deed = Deed::None;
};

/// `reach` is called with 0 before the launch, then with the next number at the end of each turn of the game,
/// when the store holds what the turn saved, and after each action.
///
/// The rounds run without a `CommitWatch`: they are read back after each kill instead, and the watch's reads
/// of the file would move the instants at which the kills are aimed.
void PlayRound(const GameOptions& options, const Round& round,
               const std::function<void(std::size_t, App*, const Ledger*)>& reach) {
    const Log::Capture log;
    std::size_t moment = 0;
    reach(moment, nullptr, nullptr);
    Playtest::Player player(options);
    App& app = player.GetApp();
    RandomPlayer random(player, options.app.seed);
    random.restarts = false;
    // The ledger holds the game to paying what the last launch owed, within the time that each debt allows.
    random.Books().Owe(round.owed);
    const Ledger& books = random.Books();
    app.onPoll.Listen(app, [&] {
        if (app.clock.Frame() % 40 == 0) SendProbe(app);
    });
    app.onSettled.Listen(app, [&] { reach(++moment, &app, &books); });
    // Five balls come only with a level, so a player who is owed them goes to one.
    if (round.owed.fiveBalls > 0) random.ReachLevel();
    Perform(round.deed, player, random);
    for (const std::size_t end = moment + MomentsInRound; moment < end;) {
        random.Step();
        reach(++moment, &app, &books);
    }
    if (log.Contains("Exception in ")) throw std::runtime_error("a callback threw");
}

struct Moment {
    Progress progress;
    Ledger::Debts owed;
    std::map<std::string, std::uintmax_t> journalBytes;
    UtcTime wallClock;
    Stopwatch::time_point reachedAt = Stopwatch::now();
};

std::vector<Moment> Rehearse(GameOptions options, const Round& round, const Progress& atStart) {
    const TempDir copy;
    fs::copy(std::exchange(options.app.dataDir, copy.Path()), copy.Path(), fs::copy_options::recursive);
    std::vector<Moment> moments;
    PlayRound(options, round, [&](std::size_t, App* app, const Ledger* books) {
        Moment moment{app ? ProgressIn(app->prefs) : atStart,
                      books ? books->Owed() : round.owed,
                      {},
                      app ? app->clock.UtcNow() : *options.app.simulatedStart};
        for (const char* service : OutboxServices) {
            const fs::path file = JournalFile(copy.Path(), service);
            moment.journalBytes[service] = fs::exists(file) ? fs::file_size(file) : 0;
        }
        moments.push_back(std::move(moment));
    });
    return moments;
}

/// Most frames save nothing, so most kills are aimed at those that do, or at the launch. A round that began
/// with a deed is killed while the game owes what the deed earned.
std::size_t ChooseMoment(const std::vector<Moment>& moments, Deed deed, Random& dice) {
    std::vector<std::size_t> earning, sending, owing;
    for (std::size_t i = 0; i + 1 < moments.size(); ++i) {
        if (moments[i].progress.earned != moments[i + 1].progress.earned) earning.push_back(i);
        if (moments[i].journalBytes != moments[i + 1].journalBytes) sending.push_back(i);
        if (!moments[i].owed.IsEmpty() && !moments[i + 1].owed.IsEmpty()) owing.push_back(i);
    }
    const float lot = dice.Value();
    if (deed != Deed::None && !owing.empty()) {
        std::vector<std::size_t> paying;
        std::ranges::set_intersection(owing, earning, std::back_inserter(paying));
        return dice.Pick(lot < 0.5f && !paying.empty() ? paying : owing);
    }
    if (lot < 0.45f && !earning.empty()) return dice.Pick(earning);
    if (lot < 0.7f && !sending.empty()) return dice.Pick(sending);
    return lot < 0.9f ? dice.Index(moments.size() - 1) : 0;
}

void ArmKill(std::chrono::nanoseconds delay) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    const itimerspec due{.it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den | 1}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0)
        std::_Exit(EXIT_FAILURE);
}

/// Gives the last moment that the child reached, or nothing if it ended in any other way than by the kill.
std::optional<std::size_t> PlayUntilKilled(const GameOptions& options, const Round& round, std::size_t from,
                                           std::chrono::nanoseconds delay) {
    void* page =
        mmap(nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto* reached = static_cast<volatile std::size_t*>(page);
    const pid_t child = fork();
    if (child == 0) {
        [&]() noexcept {
            PlayRound(options, round, [&](std::size_t moment, App*, const Ledger*) {
                *reached = moment;
                if (moment == from) ArmKill(delay);
            });
        }();
        while (true) pause();
    }
    int status = 0;
    const bool wasKilled = child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
                           WTERMSIG(status) == SIGKILL;
    const std::size_t last = *reached;
    munmap(page, sizeof(std::size_t));
    return wasKilled ? std::optional(last) : std::nullopt;
}

/// What one service has accepted over all the rounds.
struct Receipts {
    int highest = 0;
    int repeats = 0;
    std::set<int> inDoubt; ///< Accepted in the very frame of a kill, so perhaps not yet struck off.

    /// Reads the journal and removes it. What lies beyond `settledBytes` came in the frame of the kill.
    void Collect(const fs::path& folder, const std::string& service, std::uintmax_t settledBytes) {
        const fs::path file = JournalFile(folder, service);
        const std::vector<int> accepted = ProbesAmong(Journal(folder, service).Names());
        if (fs::exists(file) && fs::file_size(file) > settledBytes) fs::resize_file(file, settledBytes);
        const std::size_t settled = ProbesAmong(Journal(folder, service).Names()).size();
        fs::remove(file);

        for (std::size_t i = 0; i < accepted.size(); ++i) {
            if (inDoubt.erase(accepted[i]) > 0)
                ++repeats;
            else
                ASSERT_EQ(accepted[i], ++highest) << service << " missed an event or got one twice";
            if (i >= settled) inDoubt.insert(accepted[i]);
        }
    }
};

class SuddenDeath : public testing::TestWithParam<int> {};

TEST_P(SuddenDeath, LosesNothingSavedAndPaysNothingTwice) {
    const int kills = Soak::IsLong() ? 1000 / Soak::Shares : 8;
    const TempDir folder;
    GameOptions options = TestOptions(folder.Path());
    Random dice(GetParam());
    Progress saved;
    {
        Prefs prefs(folder.Path());
        prefs.SetInt("CurrentLevel", GetParam() % 2 == 0 ? 12 : 0);
        prefs.SetInt("Coins", 20'000);
        prefs.Save();
        saved = ProgressIn(prefs);
    }

    std::map<std::string, Receipts> receipts;
    int killsWhileEarning = 0, killsWhileOwing = 0;
    Ledger::Debts owed;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        options.app.seed = 1000 * GetParam() + round;
        const Round thisRound{owed, DeedOfRound(round)};
        const std::vector<Moment> moments = Rehearse(options, thisRound, saved);
        const std::size_t aim = ChooseMoment(moments, thisRound.deed, dice);
        const auto length = moments[aim + 1].reachedAt - moments[aim].reachedAt;
        const auto last = PlayUntilKilled(options, thisRound, aim, length * dice.Index(1000) / 1000);
        ASSERT_TRUE(last) << "the child died by itself";
        const Moment& before = moments.at(*last);
        const Moment& after = moments[std::min(*last + 1, moments.size() - 1)];
        killsWhileEarning += before.progress.earned != after.progress.earned;

        // Read from a copy, so that it is the next launch that recovers the store as the kill left it.
        const TempDir copy;
        fs::copy(folder.Path(), copy.Path());
        const Log::Capture log;
        saved = ProgressIn(Prefs(copy.Path()));
        ASSERT_FALSE(log.Contains("[Prefs]")) << log.lines.front().text;
        ASSERT_THAT(saved.earned, testing::AnyOf(before.progress.earned, after.progress.earned));
        // Whatever the game owed on the side of the turn that the store holds, it owes the next launch.
        owed = saved.earned == after.progress.earned ? after.owed : before.owed;
        killsWhileOwing += !owed.IsEmpty();
        // A debt left in the store would be paid again by the next launch, and one missing from it not at
        // all.
        ASSERT_EQ(DebtsText(saved.earned), DebtsText(owed, saved.earned))
            << "the store owes other than the ledger";
        ASSERT_EQ(RecordFault(saved.records, before.progress.records, after.progress.records), "");
        for (const char* service : OutboxServices)
            ASSERT_NO_FATAL_FAILURE(
                receipts[service].Collect(folder.Path(), service, before.journalBytes.at(service)));

        options.app.simulatedStart = after.wallClock + std::chrono::minutes(dice.Index(8 * 60));
    }

    TestPlayer player([&](GameOptions& own) { own = options; });
    RandomPlayer last(player, options.app.seed + 1);
    last.Books().Owe(owed);
    player.EnterGame();
    // Only a level brings five balls, so it takes one to show that none are paid twice.
    last.ReachLevel();
    const Prefs& prefs = player.GetApp().prefs;
    int repeats = 0;
    for (const char* service : OutboxServices) {
        EXPECT_TRUE(player.WaitUntil([&] { return WaitingFor(service, prefs).empty(); }));
        receipts[service].Collect(folder.Path(), service, UINTMAX_MAX);
        EXPECT_EQ(receipts[service].highest, prefs.GetInt(ProbeKey)) << service;
        repeats += receipts[service].repeats;
    }
    player.Wait(5);
    EXPECT_EQ(last.Books().Fault(), "");
    EXPECT_TRUE(last.Books().Owed().IsEmpty()) << "the last launch did not pay what it owed";
    EXPECT_GT(killsWhileEarning, 0) << "no kill fell in a frame that changed progress";
    EXPECT_GT(killsWhileOwing, 0) << "no kill fell while the game owed the player something";
    fmt::print(
        "{} kills, {} in a frame that changed progress, {} while the game owed something; {} events, {} "
        "deliveries repeated after a kill\n",
        kills, killsWhileEarning, killsWhileOwing, prefs.GetInt(ProbeKey), repeats);
}

INSTANTIATE_TEST_SUITE_P(Soak, SuddenDeath, Soak::Seeds(1));

/// A kill could fall just after any commit, so each is held against the frame that made it. One launch earns,
/// spends and claims in each way that the game saves.
TEST(EveryCommit, LeavesOneSideOfItsFrameAndEveryFrameEndsSaved) {
    Veteran player({{"CurrentLevel", 3},
                    {"Coins", 5000},
                    {"Booster_DoubleBalls", 0},
                    {"Booster_DoubleBalls_firstUnlock", 0},
                    {"Booster_TripleRockets_firstUnlock", 0}});
    CommitWatch& watch = player.Watch();
    const Prefs& prefs = player.Store();
    const auto step = [&](std::string name, const std::function<void()>& act) {
        watch.Doing(std::move(name));
        act();
        watch.Moment();
    };

    step("open a level that brings a new booster", [&] {
        player.EnterGame();
        player.TapWhenReady("NewItemResumeGame");
    });
    EXPECT_EQ(prefs.GetInt("Booster_DoubleBalls_firstUnlock"), 1);

    step("buy a booster", [&] {
        player.Tap("UseBooster:DoubleBalls");
        player.TapWhenReady("buyWithCoinsButton");
        player.Wait(1);
    });
    EXPECT_EQ(prefs.GetInt("Booster_DoubleBalls"), 1);

    const int beforeBalls = prefs.GetInt("Coins");
    step("buy balls", [&] {
        player.SpendLastBall();
        player.TapWhenReady("BuyBalls");
        player.Wait(1);
    });
    EXPECT_LT(prefs.GetInt("Coins"), beforeBalls);

    step("win, and open the next level", [&] {
        player.ToppleEverything();
        ASSERT_TRUE(player.WaitUntil([&] { return player.CanTap("NewItemResumeGame"); }, 60));
        player.Tap("NewItemResumeGame");
    });
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(prefs.GetInt("Booster_TripleRockets_firstUnlock"), 1);

    step("leave the level", [&] { player.GoHome(); });
    const std::string lossAnchor = prefs.GetString("HeartTimer");
    EXPECT_EQ(prefs.GetInt("Hearts"), 4);

    step("set the clock back", [&] {
        player.MoveClock(-600);
        player.Wait(1.5);
    });
    EXPECT_NE(prefs.GetString("HeartTimer"), lossAnchor);

    step("go away for a day and come back to a reminder's reward", [&] {
        player.Pause();
        watch.Moment();
        player.MoveClock(30 * 3600);
        player.Resume();
        player.Wait(1);
    });
    EXPECT_NE(prefs.GetString("Notif_ClaimedFireTicks"), "");

    step("claim the day's reward", [&] {
        if (!player.CanTap("freeClaimButton:2")) player.TapWhenReady("Open:PopUp");
        player.TapWhenReady("freeClaimButton:2");
        player.Wait(2);
    });
    EXPECT_EQ(prefs.GetString("DailyReward_FreeClaimedDays"), "1,2");

    EXPECT_THAT(watch.Faults(), testing::IsEmpty());
    fmt::print("{} commits\n", watch.Commits());
}

} // namespace
} // namespace Vantor
