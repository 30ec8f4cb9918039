// The store's promise under a killed process: what Save() returned from is on disk, what was
// only set is not, and one Save never lands halfway.

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::SettingsStore;

namespace {

// Runs `body` in a child process that ends with _exit, so no destructor saves anything.
template <typename Body>
pid_t ForkChild(Body body) {
    pid_t child = ::fork();
    // The child has its own copy of memory, so turning the echo off here leaves the parent's
    // setting alone.
    if (child == 0) {
        engine::Log::SetEcho(false);
        body();
        ::_exit(0);
    }
    return child;
}

// Returns the raw wait status, to be read with WIFEXITED or WIFSIGNALED.
int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Gives "ok" for a sound database. The callback overwrites the verdict for each row, so with
// several problems the last one is returned, and "cannot open" stays if the open fails.
std::string IntegrityVerdict(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA integrity_check", [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        }, &verdict, nullptr);
    }
    // sqlite3_open can hand out a handle even when it fails, so the close is needed on both paths.
    sqlite3_close(db);
    return verdict;
}

// The round is part of the key so that rounds sharing one file do not overwrite each other's
// entries.
std::string Key(int round, int step, const char* kind) {
    return "r" + std::to_string(round) + "-" + std::to_string(step) + "-" + kind;
}

TEST(SettingsCrash, ValuesSetButNotSavedAreGoneAfterTheProcessDies) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    int status = WaitFor(ForkChild([&] {
        SettingsStore store(path);
        store.SetInt("saved", 1);
        store.SetString("saved text", "kept");
        store.SetInt("deleted later", 2);
        store.Save();
        // From here on the changes live only in the child's memory: an overwrite, a new key, a
        // single deletion and a full one. None of them may show in the file.
        store.SetInt("saved", 10);
        store.SetInt("unsaved", 3);
        store.DeleteKey("deleted later");
        store.DeleteAll();
        // _exit does not flush stdio buffers, so that is done by hand.
        std::fflush(nullptr);
        ::_exit(0);
    }));
    // Confirms that the child reached its own exit; after a crash the values below would prove
    // nothing.
    ASSERT_TRUE(WIFEXITED(status));

    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_EQ(store.GetString("saved text"), "kept");
    EXPECT_EQ(store.GetInt("deleted later"), 2);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

// A child saves three keys per step and reports each step after Save returned; it is killed at
// random moments (while opening, writing or between saves), round after round, on one file.
TEST(SettingsCrash, EverySavedValueSurvivesSigkillAtRandomMoments) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    // The trace prints the seed on failure. It repeats the delays, though where a kill lands still
    // depends on scheduling.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);

    std::map<int, int> lastReported;  // round -> last step whose Save returned (-1: none)
    // The loop ends at 100 rounds or after about six seconds, whichever comes first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    int rounds = 0;
    for (; rounds < 100 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int round = rounds;
        pid_t child = ForkChild([&] {
            ::close(fds[0]);
            SettingsStore store(path);
            // Far more steps than a delay of at most 40 ms leaves time for, so the kill ends the
            // child and not the loop.
            for (int step = 0; step < 1000000; ++step) {
                store.SetInt(Key(round, step, "int"), step);
                store.SetFloat(Key(round, step, "float"), static_cast<float>(step) + 0.5f);
                store.SetString(Key(round, step, "text"), std::string(step % 50, 't'));
                // Steps stay below 1000000, so the value grows across rounds too: round 2, step 5
                // gives 2000005.
                store.SetInt("latest", round * 1000000 + step);
                store.Save();
                // The report follows Save, so any step the parent reads is one whose Save
                // returned. In the reverse order a kill in between would report a step that was
                // not saved.
                if (::write(fds[1], &step, sizeof step) != sizeof step) ::_exit(1);
            }
        });
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delayMs(random) * 1000));
        ::kill(child, SIGKILL);
        int status = WaitFor(child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round;

        // Reading starts once the child is dead and the parent's write end is closed, so the loop
        // drains what was reported and then meets end of file instead of blocking.
        int step = -1, reported = -1;
        while (::read(fds[0], &step, sizeof step) == sizeof step) reported = step;
        ::close(fds[0]);
        lastReported[round] = reported;
    }

    // Asked of SQLite directly, before this process opens a store on the file.
    ASSERT_EQ(IntegrityVerdict(path), "ok");
    SettingsStore store(path);
    int latestReported = -1;
    for (const auto& [round, last] : lastReported) {
        // A round without reports has last = -1 and is skipped by this loop.
        for (int step = 0; step <= last; ++step) {
            ASSERT_EQ(store.GetInt(Key(round, step, "int"), -1), step) << round << "/" << step;
            ASSERT_EQ(store.GetFloat(Key(round, step, "float")), static_cast<float>(step) + 0.5f);
            ASSERT_EQ(store.GetString(Key(round, step, "text"), "?"), std::string(step % 50, 't'));
        }
        // The step after the last report may have been saved before the kill, but only whole.
        const int next = last + 1;
        // A kill between Save and its report leaves one saved step unreported. Its three keys must
        // be all present or all absent, and the step after it cannot exist, because the child
        // reports before going on.
        const bool saved = store.HasKey(Key(round, next, "int"));
        EXPECT_EQ(store.HasKey(Key(round, next, "float")), saved) << round;
        EXPECT_EQ(store.HasKey(Key(round, next, "text")), saved) << round;
        EXPECT_FALSE(store.HasKey(Key(round, next + 1, "int"))) << round;
        // The map runs in ascending rounds, so the last assignment is the highest value reported.
        if (last >= 0) latestReported = round * 1000000 + last;
    }
    // Not an equality: if 3000007 was the last report, the file may already hold 3000008.
    EXPECT_GE(store.GetInt("latest", -1), latestReported);
    int total = 0, silent = 0;
    for (const auto& [round, last] : lastReported) { total += last + 1; silent += last < 0; }
    std::printf("%d rounds, %d saves, %d silent\n", rounds, total, silent);
}

}  // namespace
