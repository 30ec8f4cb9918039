// What both SQLite save stores do alike, run over each of them.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "persistence/sqlite/SaveCoreSqliteSingleThread.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"

namespace Ridgefell {
namespace {

using ::testing::ElementsAre;

// Opens a store and, for the threaded one, makes queued writes reach the file.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SaveCore>()> make;
    // True when saves are queued for a writer thread, which makes Settle and TearDown do extra
    // work.
    bool threaded;
};

// Each test runs once for every StoreKind listed at the end. The usual order is Open, save,
// Settle, then read, because the threaded store's reads do not see queued writes.
class SqliteStoresTest : public SaveFolderTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    void TearDown() override {
        if (store) store->UnInit();
        // Threaded stores share one connection, so closing through a new object releases it even
        // when the test never opened a store of its own.
        if (GetParam().threaded) SaveCoreSqlite().CloseAndDispose(nullptr);
        SaveFolderTest::TearDown();
    }

    // Also serves as a reopen: the previous store is shut down before the new one opens the file.
    SaveCore& Open(const std::string& file = "save.db") {
        if (store) store->UnInit();
        store = GetParam().make();
        store->Init(file, "");
        return *store;
    }

    // Writes everything queued so far (closing and reopening the threaded store).
    void Settle() {
        // The single-thread store writes during the save call, so nothing is pending.
        if (!GetParam().threaded) return;
        // Closing writes out the queue before it returns, which avoids waiting for the writer to
        // wake. The reopening is needed because a closed store answers reads with the default.
        store->CloseAndDispose(nullptr);
        store->ReOpenK7AndUnblockSave();
    }

    std::unique_ptr<SaveCore> store;
};

// The file is opened a second time after a save. The surviving 1 shows that the second opening
// keeps the tables instead of creating them anew.
TEST_P(SqliteStoresTest, OpeningCreatesTheFiveTablesOnceInTheFolder) {
    Open();
    store->SaveInt("a", 1);
    Settle();
    store->CloseAndDispose(nullptr);
    Open();
    SqliteFile file(Persistent("save.db"));
    EXPECT_THAT(file.Tables(),
                ElementsAre("savesOfFloat", "savesOfInt", "savesOfLong", "savesOfNewDouble", "savesOfString"));
    EXPECT_EQ(file.Scalar("SELECT value FROM savesOfInt WHERE name='a'"), "1");
    // Scalar returns text, so the "1" above could also have been a stored string; typeof tells the
    // two apart.
    EXPECT_EQ(file.Scalar("SELECT typeof(value) FROM savesOfInt"), "integer");
}

// All five saves use the key "k", so a value landing in the wrong table would overwrite or hide
// another.
TEST_P(SqliteStoresTest, EveryKindRoundTripsInItsOwnTable) {
    Open();
    // The quotes and the DROP would break a statement built by pasting the value into the SQL. The
    // row count at the end shows that savesOfInt survived.
    const std::string tricky = "it's; DROP TABLE savesOfInt; --\"";
    store->SaveInt("k", -42);
    store->SaveFloat("k", 1.1f);
    // The sum is 0.30000000000000004 in binary, so the read is compared with EXPECT_DOUBLE_EQ,
    // which tolerates a difference of a few last-place units.
    store->SaveDouble("k", 0.1 + 0.2);
    // This is -1125899906842624, well outside 32 bits, so a narrowing anywhere on the way would
    // show.
    store->SaveLong("k", -(1LL << 50));
    store->SaveString("k", tricky);
    Settle();
    EXPECT_EQ(store->GetInt("k", 0), -42);
    EXPECT_EQ(store->GetFloat("k", 0), 1.1f);
    EXPECT_DOUBLE_EQ(store->GetDouble("k", 0), 0.3);
    EXPECT_EQ(store->GetLong("k", 0), -(1LL << 50));
    EXPECT_EQ(store->GetString("k", ""), tricky);
    EXPECT_EQ(store->GetInt("missing", 9), 9);

    SqliteFile file(Persistent("save.db"));
    // A float simply widened to double would read 1.10000002384186 here, so the store has to go
    // through the short decimal form.
    EXPECT_EQ(file.Scalar("SELECT value FROM savesOfFloat WHERE name='k'"), "1.1");
    EXPECT_EQ(file.Scalar("SELECT value FROM savesOfNewDouble WHERE name='k'"), "0.3");
    EXPECT_EQ(file.Scalar("SELECT count(*) FROM savesOfInt"), "1");
}

// "shared" is in both tables and keeps 9.0 from the newer one rather than 1.5. "old" is only in
// the older table and is carried over as 2.5. The older table is gone afterwards.
TEST_P(SqliteStoresTest, OlderDoubleTableIsFoldedKeepingNewerValues) {
    {
        // The inner scope closes this connection before the store opens the same file.
        SqliteFile file(Persistent("legacy.db"));
        file.Exec("create table savesOfDouble(name TEXT NOT NULL PRIMARY KEY, value REAL);"
                  "create table savesOfNewDouble(name TEXT NOT NULL PRIMARY KEY, value DOUBLE);"
                  "insert into savesOfDouble values ('shared', 1.5), ('old', 2.5);"
                  "insert into savesOfNewDouble values ('shared', 9.0);");
    }
    Open("legacy.db");
    EXPECT_EQ(store->GetDouble("shared", 0), 9.0);
    EXPECT_EQ(store->GetDouble("old", 0), 2.5);
    SqliteFile file(Persistent("legacy.db"));
    EXPECT_EQ(file.Scalar("SELECT count(*) FROM sqlite_master WHERE name='savesOfDouble'"), "0");
}

TEST_P(SqliteStoresTest, ConversionAndClearing) {
    Open();
    store->SaveInt("i", 1);
    store->SaveFloat("f", 2.5f);
    store->SaveDouble("d", 3.25);
    store->SaveLong("l", 4);
    store->SaveString("s", "five");
    Settle();
    // The conversion has to gather all five tables, which is why one value of each type was saved
    // and settled first.
    auto cache = store->ConvertToCacheFormat();
    EXPECT_EQ(cache->GetInt("i", 0), 1);
    EXPECT_EQ(cache->GetFloat("f", 0), 2.5f);
    EXPECT_EQ(cache->GetDouble("d", 0), 3.25);
    EXPECT_EQ(cache->GetLong("l", 0), 4);
    EXPECT_EQ(cache->GetString("s", ""), "five");

    // No Settle follows, so the clearing must be visible to reads as soon as the call returns.
    store->ClearData();
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetString("s", "gone"), "gone");
    store->SaveInt("after", 3);
    Settle();
    EXPECT_EQ(store->GetInt("after", 0), 3) << "the store stays open with empty tables";
}

TEST_P(SqliteStoresTest, RawBytesAreTheBareDatabase) {
    Open();
    auto raw = store->GetSaveDataRaw();
    ASSERT_GE(raw.size(), 16u);
    // The length 16 is given explicitly because the header ends in a zero byte; without it the
    // string would stop after 15 characters.
    EXPECT_EQ(std::string(raw.begin(), raw.begin() + 16), std::string("SQLite format 3\0", 16));
    auto head = store->GetMagicHead();
    // The store can name its head, yet the raw bytes begin directly with the SQLite header, so a
    // caller that wants the head in front has to add it.
    EXPECT_EQ(std::string(head.begin(), head.end()), "K7Save.V003DATA:");
    EXPECT_FALSE(store->RawSavefileContainsHead());
}

TEST_P(SqliteStoresTest, CloseCallsBackAndReadsThenGiveTheDefault) {
    Open();
    int calls = 0;
    const void* sender = nullptr;
    // The counter is checked right after this call with no waiting, so the callback has to run
    // before CloseAndDispose returns.
    store->CloseAndDispose([&](const void* closed, const DisposedEventArgs&) {
        ++calls;
        sender = closed;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_NE(sender, nullptr);
    EXPECT_EQ(store->GetInt("a", 5), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "数据库已经关闭, 将返回默认值"));
    // The store is already closed at this point, so a repeated close is covered as well.
    store->CloseAndDispose(DisposedCallback());  // an empty callback is not called
}

TEST_P(SqliteStoresTest, EditorDeletionTagIsWritten) {
    Open();
    store->ClearDataInEditor();
    // The 1 is the number of coming runs that the log message announces.
    EXPECT_EQ(ReadText(Persistent("savefile_game_remove.txt")), "1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "存档将在 Editor 接下来的1次运行游戏时删除"));
}

TEST_P(SqliteStoresTest, StoredTextsConvertToNumbersAndBack) {
    {
        SqliteFile file(Persistent("save.db"));
        // SQLite column types are only preferences: 'abc' stays text in an INTEGER column, and 12
        // stays an integer in the untyped one. 5000000000 is a valid SQLite integer but exceeds
        // the int limit of 2147483647. The store therefore has to check what each row really
        // holds.
        file.Exec("create table savesOfInt(name TEXT NOT NULL PRIMARY KEY, value INTEGER);"
                  "insert into savesOfInt values ('text', 'abc'), ('big', 5000000000), ('null', NULL);"
                  "create table savesOfString(name TEXT NOT NULL PRIMARY KEY, value);"
                  "insert into savesOfString values ('number', 12);");
    }
    Open();
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("big", -1), -1) << "out of the 32-bit range";
    EXPECT_EQ(store->GetLong("big", -1), -1) << "another table";
    EXPECT_EQ(store->GetInt("null", -1), -1);
    EXPECT_EQ(store->GetString("number", ""), "12");

    // Unreadable int rows must not stop the conversion: the string row still arrives, and "text"
    // is answered with the default.
    auto cache = store->ConvertToCacheFormat();
    EXPECT_EQ(cache->GetString("number", ""), "12");
    EXPECT_EQ(cache->GetInt("text", -1), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "读取int出错, name = text"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "读取int出错, name = big"));
}

// The names become test name suffixes, where gtest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BothStores, SqliteStoresTest,
    ::testing::Values(StoreKind{"Threaded", [] { return std::make_unique<SaveCoreSqlite>(); }, true},
                      StoreKind{"SingleThread", [] { return std::make_unique<SaveCoreSqliteSingleThread>(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Ridgefell
