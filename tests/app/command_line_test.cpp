/*
 * Checks how command lines become game options, and that a bad one throws an error naming its
 * cause. Both tests go through Parse, which supplies the program name and data folder.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

GameOptions Parse(Program program, std::vector<const char*> arguments) {
    // The program name has to come first, as in argv, and the data folder is given before the
    // arguments under test.
    arguments.insert(arguments.begin(), {"vantor", "--data-dir", "/data"});
    return ParseCommandLine(program, arguments).value();
}

TEST(CommandLine, FillsTheOptions) {
    const GameOptions options =
        Parse(Program::Playtest, {"--test-mode", "--remote", "values.json", "--seed", "7",
                                  "--tapped-notification", "12", "--now", "2027-01-10T15:00:00Z"});
    EXPECT_EQ(options.app.dataDir, "/data");
    EXPECT_EQ(options.app.seed, 7u);
    EXPECT_EQ(IsoText(options.app.simulatedStart.value()), "2027-01-10T15:00:00Z");
    EXPECT_TRUE(options.settings.testMode);
    EXPECT_EQ(options.remote, "values.json");
    EXPECT_EQ(options.tappedNotification, "12");

    const GameOptions plain = Parse(Program::Game, {});
    EXPECT_FALSE(plain.settings.testMode || plain.app.simulatedStart || plain.tappedNotification);
}

// The seed option is refused for the game but known to the playtest, where its value is at fault
// instead. An option lacking its value is named itself, while an unreadable settings file is named
// by its path.
TEST(CommandLine, ErrorsNameTheBadOptionOrFile) {
    const struct {
        Program program;
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {Program::Game, {"--fullscreen"}, "--fullscreen"},
        {Program::Game, {"--seed", "1"}, "--seed"},
        {Program::Game, {"--remote"}, "--remote"},
        {Program::Game, {"--settings", "/no/such.json"}, "/no/such.json"},
        {Program::Playtest, {"--seed", "many"}, "--seed"},
        {Program::Playtest, {"--now", "teatime"}, "--now"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Parse(bad.program, bad.arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.named)));
}

} // namespace
} // namespace Vantor
