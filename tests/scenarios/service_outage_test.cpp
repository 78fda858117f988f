/*
 * Plays the first level while one service fails or stays silent, then relaunches and checks that
 * every outbox service ends up with the same events, in order and without repeats. What a service
 * is owed is taken after quitting, as the events in its journal followed by those still waiting in
 * the stored prefs. After the relaunch the queues must be empty and the journals must begin with
 * exactly that list.
 */
#include "game/flow/game_manager.h"
#include "playtest/solver.h"
#include "support/journal.h"
#include "support/outboxes.h"
#include "support/test_player.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using Names = std::vector<std::string>;

/// The events of play that a service has accepted, each as its name and what tells it from its namesakes.
Names StoryTold(const Journal& journal) {
    Names story;
    // Counts how many events of each name have been passed, to pair the ordered names with the
    // per-name lists. For names a, b, a, the third takes the second entry of a.
    std::map<std::string, std::size_t> seen;
    for (const std::string& name : journal.Names()) {
        const Json parameters = Json::Parse(journal.All(name).at(seen[name]++)).value();
        if (name == "ftue_funnel")
            story.push_back(parameters["name"].ToText() + " " + parameters["state"].ToText());
        else if (name == "level_progression")
            story.push_back(parameters["level_number"].ToText() + " " + parameters["state"].ToText());
        else if (name == "level_1_completed")
            story.push_back(name);
    }
    return story;
}

// A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE. It
// waits for the second level, whose index is 1, because the expected story ends with that level's
// start.
void PlayFirstLevel(TestPlayer& player) {
    player.EnterGame();
    ASSERT_TRUE(Playtest::Solve(player).won);
    const GameManager& game = *GameManager::Instance(player.GetApp());
    ASSERT_TRUE(player.WaitUntil([&] { return game.currentLevel == 1 && game.isShootBall; }));
}

struct Outage {
    const char* name;
    ServiceModes::Name service;
};

class ServiceOutage : public testing::TestWithParam<Outage> {};

TEST_P(ServiceOutage, DelaysEventsUntilARestartButLosesAndRepeatsNone) {
    const struct {
        const char* name;
        ServiceMode mode;
        // Seconds of play before the fault sets in; at 0 it is there before the first frame of the
        // wait.
        double from;
    } faults[] = {{"failing from launch", ServiceMode::Fail, 0},
                  {"silent from launch", ServiceMode::Silent, 0},
                  {"failing once started", ServiceMode::Fail, 2}};

    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        TestPlayer player;
        const auto journal = [&](const char* service) { return Journal(player.folder.Path(), service); };
        player.Wait(fault.from);
        player.SetService(GetParam().service, fault.mode);
        ASSERT_NO_FATAL_FAILURE(PlayFirstLevel(player));
        player.Quit();

        std::map<std::string, Names> owed;
        for (const char* service : OutboxServices) {
            Names& names = owed[service] = journal(service).Names();
            // Waiting events go after the accepted ones, since that is the order in which they
            // must arrive.
            std::ranges::copy(WaitingFor(service, player.GetApp().prefs), std::back_inserter(names));
            std::erase(names, "activate_app"); // the kit's own, at every launch
        }
        player.Restart();
        player.EnterGame();
        player.Wait(2);

        for (const char* service : OutboxServices) {
            SCOPED_TRACE(service);
            EXPECT_THAT(WaitingFor(service, player.GetApp().prefs), testing::IsEmpty());
            Names arrived = journal(service).Names();
            std::erase(arrived, "activate_app");
            // If too few arrived, this pads the list with empty names, so a lost event still fails
            // the comparison: with 10 owed and 9 arrived, the tenth is empty.
            arrived.resize(owed[service].size()); // the new launch adds events of its own
            EXPECT_EQ(arrived, owed[service]);
            // ElementsAre fixes both order and count, so a repeated event fails here as surely as
            // a lost one.
            EXPECT_THAT(StoryTold(journal(service)),
                        testing::ElementsAre("1 level_start", "first_shot ftue_start",
                                             "first_shot ftue_complete", "ball_count_intro ftue_start",
                                             "ball_count_intro ftue_complete", "level_1_completed",
                                             "1 level_complete", "2 level_start"));
        }
    }
}

using enum ServiceModes::Name;
INSTANTIATE_TEST_SUITE_P(FirstLevel, ServiceOutage,
                         testing::Values(Outage{"Network", Network}, Outage{"Firebase", Firebase},
                                         Outage{"Meta", Meta}, Outage{"AppMetrica", AppMetrica},
                                         Outage{"AppsFlyer", AppsFlyer}, Outage{"Remote", Remote},
                                         Outage{"Ads", Ads}, Outage{"Overlay", Overlay}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace Vantor
