/*
 * Checks that a disk which cannot be written costs neither the running game nor its saved
 * progress. Two guards produce the fault for as long as they live: FullDisk limits the size of
 * files, and ReadOnlyDisk takes away the right to write. Both act on the test's own process or
 * thread, so their destructors must run before anything is expected to be saved. The tests cover
 * play and launch under the fault, reading a killed game's store, and a journal line cut short.
 */
#include "core/files.h"
#include "desktop/measurement/event_journal.h"
#include "support/journal.h"
#include "support/veteran.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file can be written beyond `room` bytes.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
    // write just fails with an error that the game can handle.
    explicit FullDisk(rlim_t room = 0) : _signalHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the limit again without special rights.
        const rlimit full{room, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so the signal cannot strike in between.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _signalHandler);
    }

private:
    rlimit _usual{};
    void (*_signalHandler)(int);
};

/// While it lives, nothing in the folder can be opened for writing, even by root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : _folder(std::move(folder)) {
        // Files that are already open stay writable, so the fault is felt by what is opened
        // afterwards.
        ChangeWriteRight(fs::perm_options::remove);
        syscall(SYS_capget, &_thisThread, _usual.data());
        auto lesser = _usual;
        // Root passes over permission bits by this capability. It leaves only the effective set
        // and stays permitted, so the destructor can take it back.
        lesser[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_thisThread, lesser.data());
    }
    ~ReadOnlyDisk() {
        syscall(SYS_capset, &_thisThread, _usual.data());
        ChangeWriteRight(fs::perm_options::add);
    }

private:
    void ChangeWriteRight(fs::perm_options change) const {
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(_folder))
            fs::permissions(entry, fs::perms::owner_write, change);
    }

    fs::path _folder;
    __user_cap_header_struct _thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _usual{};
};

void WinAndGoOn(Veteran& player) {
    if (player.CanTap("Play")) player.Tap("Play");
    player.Wait(0.5);
    player.ToppleEverything();
    player.Wait(8);
}

TEST(BadDisk, IsReportedAndPlayGoesOnAndIsSavedOnceItIsMended) {
    enum class Fault { FillsUpInPlay, FullAtLaunch, ReadOnlyAtLaunch };
    for (const Fault fault : {Fault::FillsUpInPlay, Fault::FullAtLaunch, Fault::ReadOnlyAtLaunch}) {
        SCOPED_TRACE(static_cast<int>(fault));
        constexpr std::string_view Why = "the disk refuses to be written, so the file falls behind the game";
        Veteran player({{"Coins", 1234}});
        player.EnterGame();
        player.LeaveStoreUnwatched(Why);
        {
            // The guards end with this block, so the disk is well again for the checks below.
            std::optional<FullDisk> full;
            std::optional<ReadOnlyDisk> readOnly;
            if (fault == Fault::ReadOnlyAtLaunch)
                readOnly.emplace(player.folder.Path());
            else
                full.emplace();
            if (fault != Fault::FillsUpInPlay) {
                player.Quit();
                player.Restart();
                player.LeaveStoreUnwatched(Why);
                player.EnterGame();
            }
            WinAndGoOn(player);
        }
        EXPECT_TRUE(player.log.Contains("[Prefs] Saving failed"));
        EXPECT_LT(player.log.Count("[Prefs]"), 5) << "said once, and not at every save";
        EXPECT_EQ(player.Game().currentLevel, 1);
        // The win adds 20 coins to the 1234 saved at the start.
        EXPECT_EQ(player.Game().totalCoins, 1254);

        player.Wait(1);
        // Watched again, on a disk that is well.
        player.Relaunch();
        EXPECT_EQ(player.Game().currentLevel, 1);
        EXPECT_EQ(player.Game().totalCoins, 1254);
        // The level was won while the disk refused, yet its event is there once: neither lost nor
        // written twice.
        for (const char* service : {"firebase", "meta", "appmetrica"})
            EXPECT_EQ(Journal(player.folder.Path(), service).All("level_1_completed").size(), 1U) << service;
    }
}

TEST(BadDisk, StillGivesWhatAKilledGameHadSaved) {
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull);
        // Copied while the store is open, the folder is as a kill leaves it: the save is only in the log.
        const Veteran killed({{"Coins", 1234}});
        const TempDir folder;
        fs::copy(killed.folder.Path(), folder.Path());

        // The fault is a temporary in the caller's expression, so it lasts until the store has
        // been opened and read.
        const auto read = [&](const auto& /*fault*/) { return Prefs(folder.Path()).GetInt("Coins"); };
        const int coins = isFull ? read(FullDisk()) : read(ReadOnlyDisk(folder.Path()));
        EXPECT_EQ(coins, 1234);
    }
}

TEST(BadDisk, LeavesNoHalfLineInAJournal) {
    const TempDir folder;
    const fs::path file = folder.Path() / "services/meta.jsonl";
    const EventJournal journal(file);
    journal.Append("first", {});
    // Room for ten more bytes lets the second line begin but not end. The comma keeps the guard
    // alive during Append, and the outer parentheses keep the macro from taking the comma as its
    // own.
    EXPECT_ANY_THROW((FullDisk(fs::file_size(file) + 10), journal.Append("second", {})));
    journal.Append("second", {});
    EXPECT_EQ(Journal(folder.Path(), "meta").Names(), (std::vector<std::string>{"first", "second"}));
}

} // namespace
} // namespace Vantor
