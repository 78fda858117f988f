/*
 * Turns the command line into GameOptions. ParseCommandLine binds each option to a field or a
 * local, parses, and only then works out what depends on the result: the data folder, the clock
 * and the settings. Asking for help therefore needs neither a home folder nor a readable settings
 * file.
 */
#include "app/command_line.h"
#include "core/strings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace Vantor {
namespace {

std::filesystem::path DefaultDataDir() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        // An unset variable becomes an empty path. That is not absolute, so it is passed over
        // below just as a relative one is.
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = folder("XDG_DATA_HOME"); data.is_absolute()) return data / "vantor";
    if (const auto home = folder("HOME"); home.is_absolute()) return home / ".local/share/vantor";
    throw std::runtime_error("there is no home folder to keep progress in; name one with --data-dir");
}

UtcTime StartOfClock(const std::optional<std::string>& now, const TimeZone& zone) {
    if (!now) return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
    if (const auto time = ParseDateTime(*now, zone)) return *time;
    throw std::runtime_error(
        fmt::format("--now: \"{}\" is not a time such as 2027-01-10T15:00:00Z", Excerpt(*now)));
}

} // namespace

std::optional<GameOptions> ParseCommandLine(Program program, std::span<const char* const> arguments) {
    GameOptions options;
    // Set before parsing, so that --seed can overwrite it.
    options.app.seed = std::random_device()();
    std::string dataDir;
    std::optional<std::string> settingsFile, now;

    const bool isPlaytest = program == Program::Playtest;
    CLI::App parser(isPlaytest ? "Plays Vantor with no window, by commands on standard input."
                               : "Vantor: shoot the cubes down.");
    parser.add_option("--data-dir", dataDir, "Where progress is kept; default $XDG_DATA_HOME/vantor")
        ->type_name("DIR");
    parser.add_option("--settings", settingsFile, "JSON values to lay over the shipped settings")
        ->type_name("FILE");
    parser.add_flag("--test-mode", options.settings.testMode,
                    "Turn debug logging on and add the debug panels");
    parser.add_option("--remote", options.remote, "Remote configuration: a JSON object of key to text")
        ->type_name("FILE_OR_URL");
    parser
        .add_option("--tapped-notification", options.tappedNotification,
                    "Start as if this delivered notification had been tapped")
        ->type_name("ID");
    // The game never registers these two, so its parser rejects them as unknown.
    if (isPlaytest) {
        parser.add_option("--now", now, "The wall clock at start, such as 2027-01-10T15:00:00Z")
            ->type_name("TIME");
        parser.add_option("--seed", options.app.seed, "The random seed")->type_name("N");
    }

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& help) {
        parser.exit(help);
        return std::nullopt;
    }

    // An empty --data-dir counts as none given.
    options.app.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    options.app.assetDir = FindAssetDir();
    options.app.zone = TimeZone::System();
    // The zone must be set by now, because StartOfClock hands it to the parsing of --now.
    if (isPlaytest) options.app.simulatedStart = StartOfClock(now, options.app.zone);
    options.settings.values = LoadSettings(options.app.assetDir, settingsFile);
    return options;
}

} // namespace Vantor
