// Saves in a child process that is killed with SIGKILL at random moments: every value whose
// save had returned is there afterwards, and every store still opens cleanly.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "persistence/json/FilePrefs.h"
#include "persistence/json/SaveCoreJson.h"
#include "persistence/prefs/VoPrefs.h"
#include "persistence/sqlite/SaveCoreSqliteSingleThread.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"

namespace Ridgefell {
namespace {

constexpr int KeyCount = 16;

std::string KeyOf(int i) { return "key" + std::to_string(i % KeyCount); }

// Runs in the child: saves i into every store, then reports i as done.
[[noreturn]] void SaveUntilKilled(int ackPipe) {
    VoPrefs::Init();
    SaveCoreJson json;
    json.Init("save.dat", "");
    SaveCoreSqliteSingleThread sqlite;
    sqlite.Init("save.db", "");
    for (int i = json.GetInt("next", 0);; ++i) {
        VoPrefs::SaveInt(KeyOf(i), i);
        json.CacheInt(KeyOf(i), i);
        json.SaveInt("next", i + 1);
        sqlite.SaveInt(KeyOf(i), i);
        Demo1::Runtime::FilePrefs::SetString(KeyOf(i), std::to_string(i));
        if (write(ackPipe, &i, sizeof i) != sizeof i) _exit(1);
    }
}

class KillDuringSaveTest : public SaveFolderTest {};

TEST_F(KillDuringSaveTest, EverySaveThatReturnedSurvivesAKill) {
    std::mt19937 random(12345);
    std::map<std::string, int> acknowledged;
    for (int round = 0; round < 25; ++round) {
        engine::SettingsStore::CloseShared();
        VoPrefs::saveCore.reset();
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveUntilKilled(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 80)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own in round " << round;
        int done;
        while (read(pipeEnds[0], &done, sizeof done) == sizeof done) acknowledged[KeyOf(done)] = done;
        close(pipeEnds[0]);

        // A value may also be newer than acknowledged: a kill after the writes but before the
        // report leaves a save unacknowledged, and that can happen to several generations of a
        // key in a row (the next child goes on from the saved counter). So a stored value must be
        // the acknowledged one or a later save of the same key, never an older one.
        auto survived = [&](const std::string& key, int value) {
            const auto found = acknowledged.find(key);
            if (found == acknowledged.end()) return value == -1 || KeyOf(value) == key;
            return value >= found->second && KeyOf(value) == key;
        };
        engine::SettingsStore::CloseShared();
        VoPrefs::Init();
        SaveCoreJson json;
        json.Init("save.dat", "");
        SaveCoreSqliteSingleThread sqlite;
        sqlite.Init("save.db", "");
        for (const auto& [key, value] : acknowledged) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + key);
            EXPECT_TRUE(survived(key, VoPrefs::GetInt(key, -1))) << VoPrefs::GetInt(key, -1) << " vs " << value;
            EXPECT_TRUE(survived(key, json.GetInt(key, -1))) << json.GetInt(key, -1) << " vs " << value;
            EXPECT_TRUE(survived(key, sqlite.GetInt(key, -1))) << sqlite.GetInt(key, -1) << " vs " << value;
            std::string filed = Demo1::Runtime::FilePrefs::GetString(key);
            EXPECT_TRUE(survived(key, filed.empty() ? -1 : std::stoi(filed))) << filed << " vs " << value;
        }
        sqlite.CloseAndDispose(nullptr);
        EXPECT_EQ(SqliteFile(Persistent("save.db")).Scalar("PRAGMA integrity_check"), "ok");
        EXPECT_FALSE(std::filesystem::exists(Persistent("save.dat.damaged")));
        EXPECT_FALSE(std::filesystem::exists(Persistent("player_settings.db.damaged")));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "does not read"));
    }
    EXPECT_FALSE(acknowledged.empty());
}

}  // namespace
}  // namespace Ridgefell
