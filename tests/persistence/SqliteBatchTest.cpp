// The writer's batches under failure: a write that SQLite refuses, a transaction that SQLite
// ends itself, a COMMIT that fails and a full database.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/sqlite/SaveDatabase.h"
#include "persistence/sqlite/SqliteWriteQueue.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"

namespace Ridgefell {
namespace {

// Calls ExecuteBatch directly on a SaveDatabase, so each outcome can be checked as soon as the
// call returns, with no waiting.
class SqliteBatchTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // Persistent("") is the folder itself. It has to exist first, because SQLite creates a
        // missing file but not a missing directory.
        std::filesystem::create_directories(Persistent(""));
        Reopen();
    }
    // A fresh file.
    void Reopen() {
        // The connection goes before its file is removed. Removing the file also drops the
        // triggers that an earlier case created in it.
        database.reset();
        std::filesystem::remove(Persistent("save.db"));
        database = SaveDatabase::Open(Persistent("save.db"));
        ASSERT_NE(database, nullptr);
    }
    // The handle that ExecuteBatch itself uses. Commit hooks and max_page_count belong to one
    // connection, so setting them through a separate SqliteFile would have no effect on the batch.
    sqlite3* Connection() { return static_cast<sqlite3*>(const_cast<void*>(database->handle())); }
    void Exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(Connection(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); }
    // Reads through a second connection, so only committed rows are seen.
    std::vector<std::string> StoredNames() {
        return SqliteFile(Persistent("save.db")).Column("SELECT name FROM savesOfString ORDER BY name");
    }
    static std::deque<QueuedWrite> Batch(const std::vector<std::string>& names) {
        std::deque<QueuedWrite> batch;
        // "huge" carries 1 << 20 = 1,048,576 bytes and every other name a single "v", so the name
        // alone decides whether a write needs new pages.
        for (const std::string& name : names) batch.push_back({SaveTable::String, name, name == "huge" ? std::string(1 << 20, 'x') : "v"});
        return batch;
    }

    std::unique_ptr<SaveDatabase> database;
    int commitRefusals = 0;  // how many COMMITs the hook turns into a rollback
};

// SQLite calls this just before a commit, and a nonzero result turns the COMMIT into a rollback.
// With a count of 1 the first commit is refused and the counter drops to 0, so the next one goes
// through.
int RefuseCommit(void* refusals) {
    int& left = *static_cast<int*>(refusals);
    if (left == 0) return 0;
    --left;
    return 1;
}

TEST_F(SqliteBatchTest, EveryWriteThatCanBeWrittenIsKeptAndFailuresNameTheBatchThenTheError) {
    struct Case {
        const char* name;
        std::function<void()> inject;
        std::vector<std::string> stored;
        bool retriedOneByOne;
        std::string error;
    };
    // RAISE(ABORT) undoes only the refused insert and leaves the transaction open, so a and c
    // commit with the batch. RAISE(ROLLBACK) ends the transaction and takes the already inserted a
    // with it, so the writes have to be repeated singly.
    std::vector<Case> cases{
        {"a write refused inside the transaction",
         [&] { Exec("CREATE TRIGGER refuse BEFORE INSERT ON savesOfString WHEN NEW.name = 'bad' "
                    "BEGIN SELECT RAISE(ABORT, 'refused here'); END;"); },
         {"a", "c"}, false, "bad of savesOfString was not written: refused here"},
        {"SQLite ends the transaction itself",
         [&] { Exec("CREATE TRIGGER abort BEFORE INSERT ON savesOfString WHEN NEW.name = 'bad' "
                    "BEGIN SELECT RAISE(ROLLBACK, 'transaction ended'); END;"); },
         {"a", "c"}, true, "bad of savesOfString was not written: transaction ended"},
        {"COMMIT fails once",
         [&] {
             // The single refusal is spent on the batch's own COMMIT. The retries then succeed,
             // and "bad" is stored too because this case has no trigger.
             commitRefusals = 1;
             sqlite3_commit_hook(Connection(), RefuseCommit, &commitRefusals);
         },
         {"a", "bad", "c"}, true, ""},
        {"every commit fails",
         [&] {
             // Far more refusals than three writes can use up, so the retries fail as well and
             // nothing is stored.
             commitRefusals = 1000;
             sqlite3_commit_hook(Connection(), RefuseCommit, &commitRefusals);
         },
         {}, true, "a of savesOfString was not written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        log.Clear();
        c.inject();
        ExecuteBatch(*database, Batch({"a", "bad", "c"}));
        // The hook holds a raw pointer to commitRefusals, which is declared after database and so
        // ends its life before the connection does.
        sqlite3_commit_hook(Connection(), nullptr, nullptr);
        EXPECT_EQ(StoredNames(), c.stored);
        // Must hold on each path, since a transaction left open would make a later BEGIN fail.
        EXPECT_FALSE(database->InTransaction());
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "writing them one by one"), c.retriedOneByOne);
        if (c.error.empty()) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
            continue;
        }
        auto errors = log.Messages(engine::LogLevel::Error);
        // The first error lists the whole batch and the second names the first write that failed
        // on its own. More may follow when several writes fail.
        ASSERT_GE(errors.size(), 2u);
        EXPECT_EQ(errors[0],
                  "A batch of 3 saved writes was not written whole:\n"
                  "table = savesOfString, name = a, value = v\n"
                  "table = savesOfString, name = bad, value = v\n"
                  "table = savesOfString, name = c, value = v");
        EXPECT_NE(errors[1].find(c.error), std::string::npos) << errors[1];
    }
}

TEST_F(SqliteBatchTest, AFullDatabaseKeepsTheWritesThatFit) {
    // Caps the file at its present page count. The one-byte values fit into pages that already
    // exist, while the 1 MiB value would need new ones.
    Exec("PRAGMA max_page_count = " + SqliteFile(Persistent("save.db")).Scalar("PRAGMA page_count"));
    ExecuteBatch(*database, Batch({"a", "huge", "c"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "huge of savesOfString was not written: database or disk is full"));
}

}  // namespace
}  // namespace Ridgefell
