/*
 * Turns lines of text into calls on a Player and answers each with a JSON object. RunScript reads
 * the lines, RunCommand looks up the first word in the command table, and the handler takes its
 * arguments from the rest of the line. Bad input is reported by throwing, and RunCommand turns the
 * exception into an error answer, so one failed command does not end the script.
 */
#include "playtest/commands.h"

#include "core/numbers.h"
#include "core/strings.h"
#include "playtest/solver.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

namespace Vantor::Playtest {
namespace {

/// The rest of a command's line, read from the left.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Trim(text)) {}

    std::string_view Word() {
        // The rest is kept trimmed, so it starts with the word itself. Without a blank the search
        // gives npos and the word is the whole rest. From "touch 10 20" this takes "touch" and
        // leaves "10 20".
        const std::string_view word = Rest(false).substr(0, _rest.find_first_of(" \t"));
        _rest = Trim(_rest.substr(word.size()));
        return word;
    }

    /// A last argument, which may hold spaces.
    std::string_view Rest(bool consume = true) {
        if (_rest.empty()) throw std::runtime_error("an argument is missing");
        return consume ? std::exchange(_rest, {}) : _rest;
    }

    /// Exactly this many numbers, and nothing after them.
    std::vector<double> Numbers(int count) {
        // A number beyond this size, such as 1e13, is refused like a word that is no number.
        constexpr double largest = 1e12;
        std::vector<double> numbers;
        while (std::ssize(numbers) < count) {
            const std::string_view word = Word();
            const auto number = ParseDouble(word);
            if (!number || std::abs(*number) > largest)
                throw std::runtime_error(fmt::format("{} is not a usable number", word));
            numbers.push_back(*number);
        }
        // For a count of 2, "1 2 3" fails here on the 3, while "1" has already failed in Word.
        End();
        return numbers;
    }

    void End() const {
        if (!_rest.empty()) throw std::runtime_error(fmt::format("unexpected argument: {}", _rest));
    }

private:
    // A view into the caller's line, which must outlive this object and the words taken from it.
    std::string_view _rest;
};

template <class Value> using Choices = std::map<std::string_view, Value>;

// The result refers into the map, so the map must outlive it; the tables here are static or at
// namespace scope.
template <class Value>
const Value& Choose(const Choices<Value>& choices, std::string_view name, std::string_view kind) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::runtime_error(fmt::format("unknown {}: {}", kind, name));
    return found->second;
}

// What a handler works with: it reads its arguments, drives the player and leaves values for the
// answer in results.
struct Call {
    Player& player;
    Arguments arguments;
    Json results;
};

void Wait(Call& call) {
    const double seconds = call.arguments.Numbers(1)[0];
    if (seconds < 0) throw std::runtime_error("a wait cannot be negative");
    call.player.Wait(seconds);
}

void Touch(Call& call) {
    const auto at = call.arguments.Numbers(2);
    call.player.Touch(Vec2(at[0], at[1]));
}

void Drag(Call& call) {
    const auto way = call.arguments.Numbers(4);
    call.player.Drag(Vec2(way[0], way[1]), Vec2(way[2], way[3]), 0.3);
}

void Shoot(Call& call) {
    const auto at = call.arguments.Numbers(3);
    call.player.Shoot(Vec3(at[0], at[1], at[2]));
}

void SolveLevel(Call& call) {
    // Checked first, so that a stray argument fails before the level is played.
    call.arguments.End();
    const Solution solution = Solve(call.player);
    call.results = Json::Map{{"won", solution.won}, {"shots", solution.shots}};
}

void Resize(Call& call) {
    const auto size = call.arguments.Numbers(2);
    // Sizes are held between 64 and 4096 and rounded to whole pixels: "resize 10 9000" gives 64 by
    // 4096. The frame that follows runs at the new size before the command is answered.
    call.player.GetApp().screenSize = glm::round(glm::clamp(Vec2(size[0], size[1]), 64.0f, 4096.0f));
    call.player.RunFrame();
}

void SetService(Call& call) {
    using enum ServiceModes::Name;
    static const Choices<ServiceModes::Name> services = {
        {"network", Network},     {"firebase", Firebase}, {"meta", Meta}, {"appmetrica", AppMetrica},
        {"appsflyer", AppsFlyer}, {"remote", Remote},     {"ads", Ads},   {"overlay", Overlay}};
    static const Choices<ServiceMode> modes = {
        {"ok", ServiceMode::Ok}, {"fail", ServiceMode::Fail}, {"silent", ServiceMode::Silent}};
    // Taken in a statement of its own because C++ does not fix the order in which a call's
    // arguments are evaluated, and the mode must be read after the service.
    const auto service = Choose(services, call.arguments.Word(), "service");
    call.player.SetService(service, Choose(modes, call.arguments.Rest(), "mode"));
}

// Lambdas without captures convert to the same function pointer type as the named handlers, so
// both fit in one table.
const Choices<void (*)(Call&)> Commands = {
    {"wait", Wait},
    {"tap", [](Call& call) { call.player.Tap(call.arguments.Rest()); }},
    {"touch", Touch},
    {"drag", Drag},
    {"shoot", Shoot},
    {"solve", SolveLevel},
    {"key", [](Call& call) { call.player.Key(std::string(call.arguments.Rest())); }},
    {"pause", [](Call& call) { call.player.Pause(); }},
    {"resume", [](Call& call) { call.player.Resume(); }},
    {"clock", [](Call& call) { call.player.MoveClock(call.arguments.Numbers(1)[0]); }},
    {"service", SetService},
    {"resize", Resize},
    {"state", [](Call& call) { call.results = call.player.State(); }},
    {"screenshot", [](Call& call) { call.player.Screenshot(call.arguments.Rest()); }},
    {"quit", [](Call& call) { call.player.Quit(); }},
};

} // namespace

Json RunCommand(Player& player, std::string_view line) {
    try {
        Call call{player, Arguments(line), {}};
        // Taking the name off the line first leaves the handler with just its own arguments.
        Choose(Commands, call.arguments.Word(), "command")(call);
        Json answer = Json::Map{{"ok", true}};
        for (const auto& [key, value] : call.results.Members()) answer.Set(key, value);
        return answer;
    } catch (const std::exception& failure) {
        return Json::Map{{"ok", false}, {"error", failure.what()}};
    }
}

void RunScript(Player& player, std::istream& script, std::ostream& answers) {
    for (std::string line; std::getline(script, line);) {
        if (Trim(line).empty()) continue;
        // std::endl flushes, so a program driving the game through a pipe gets the answer before
        // it sends the next line.
        answers << RunCommand(player, line).Dump() << std::endl;
        // The line is not blank here, so Word finds a word and cannot throw.
        if (Arguments(line).Word() == "quit") return;
    }
    // Reached when the script ends without a quit command.
    player.Quit();
}

} // namespace Vantor::Playtest
