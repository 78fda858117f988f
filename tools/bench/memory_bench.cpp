/*
 * Measures the memory of a scripted game that runs as a child process. A socket pair serves as the
 * child's input and output: each command is one line, and its answer is read back as a line of
 * JSON before the next is sent. `PlayUntil` wins levels over that channel, and the kernel's
 * account of the child then gives its resident or peak size.
 */
#include "bench/figures.h"
#include "support/test_app.h"

#include <sys/socket.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <fstream>

namespace Vantor::Bench {
namespace {

/// `vantor-playtest` in a process of its own, so that its memory is its alone.
class PlaytestProcess {
public:
    PlaytestProcess() {
        int ends[2];
        // Close-on-exec keeps the original ends out of the child, while the copies made by
        // `adddup2` stay open there. If the child inherited the parent's end, closing `_channel`
        // would not end its input.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("cannot make a socket");
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The program is looked for beside this executable, whatever the working directory.
        std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantor-playtest");
        std::string dataDir = "--data-dir=" + _folder.Path().string(), seed = "--seed=1";
        char* const arguments[] = {program.data(), dataDir.data(), seed.data(), nullptr};
        const int failure = posix_spawn(&_id, program.c_str(), &streams, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&streams);
        // The child has its own copies by now. With this one closed, `read` in `Ask` returns 0
        // once the child is gone, where it would otherwise wait for ever.
        close(ends[1]);
        _channel = ends[0];
        if (failure) throw std::runtime_error("cannot start " + program);
    }
    ~PlaytestProcess() {
        // The child's input has to end before the wait, or each process could wait for the other.
        close(_channel);
        waitpid(_id, nullptr, 0);
    }

    Json Ask(const std::string& command) const {
        dprintf(_channel, "%s\n", command.c_str());
        std::string answer;
        // A stream may deliver an answer in pieces, so reading goes on until the closing newline.
        while (!answer.ends_with('\n')) {
            char chunk[4096];
            const ssize_t size = read(_channel, chunk, sizeof chunk);
            if (size <= 0) throw std::runtime_error("the scripted player has stopped");
            answer.append(chunk, static_cast<std::size_t>(size));
        }
        return Json::Parse(answer).value();
    }

    /// Plays on, through the menus and the ads, until that many levels are won.
    void PlayUntil(int levelsWon) const {
        // A missing level number counts as 0. The limit grows with the goal: 2,000 turns for 40
        // levels, 10,000 for 200.
        for (int turns = 0; Ask("state")["currentLevel"].AsInt().value_or(0) < levelsWon; ++turns) {
            if (turns > 50 * levelsWon) throw std::runtime_error("the scripted player is stuck");
            // Which panel is up is not checked, so every button is tried on each turn and the
            // answers are ignored.
            for (const char* button :
                 {"Close:Ad", "Close:PopUp", "LevelFailed", "InitializeBoosterPanel", "Play"})
                Ask(fmt::format("tap {}", button));
            Ask("solve");
            Ask("wait 2");
            Ask("clock 60");
        }
    }

    /// A line of the kernel's account: "VmRSS" or "VmHWM".
    double Mebibytes(std::string_view field) const {
        std::ifstream status(fmt::format("/proc/{}/status", _id));
        // Matching by prefix allows for the colon that the kernel puts after the name. The number
        // that follows is in kibibytes, so 131072 comes back as 128.
        for (std::string word; status >> word;)
            if (double kibibytes = 0; word.starts_with(field) && status >> kibibytes) return kibibytes / 1024;
        throw std::runtime_error("cannot read the process's memory");
    }

private:
    TempDir _folder;
    pid_t _id = 0;
    int _channel = -1;
};

void MemoryAfter200LevelsOver40(benchmark::State& state) {
    const PlaytestProcess process;
    process.PlayUntil(40);
    const double early = process.Mebibytes("VmRSS");
    // The same process plays on from 40 levels to 200, so the ratio shows what 160 more levels
    // leave behind: from 100 MiB, up to 105 holds.
    for ([[maybe_unused]] auto _ : state) process.PlayUntil(200);
    ReportFigure(state, process.Mebibytes("VmRSS"), 1.05 * early, "MiB resident");
}
BENCHMARK(MemoryAfter200LevelsOver40)->Iterations(1);

void PeakMemoryOfPlaytest(benchmark::State& state) {
    const PlaytestProcess process;
    for ([[maybe_unused]] auto _ : state) process.PlayUntil(40);
    // The peak covers the process's whole life, start-up included.
    ReportFigure(state, process.Mebibytes("VmHWM"), 128, "MiB over 40 levels");
}
BENCHMARK(PeakMemoryOfPlaytest)->Iterations(1);

} // namespace
} // namespace Vantor::Bench
