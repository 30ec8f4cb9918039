/*
 * Checks how VoPrefs::Init moves a legacy SQLite save into the settings store. The version file
 * steers it: it holds 3 while a migration is due and 1 once one has gone through. The tests plant
 * legacy tables where they need them, run Init, then look at the values through VoPrefs, at the
 * version file and at the log. The settings store is shared between calls, so a test closes it to
 * stand for a new start or before replacing its file.
 */
#include <gtest/gtest.h>

#include "persistence/prefs/VoPrefs.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"

namespace Ridgefell {
namespace {

class LegacyMigrationTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        WriteText(Persistent("savefile_version.txt"), "3");
    }
    void TearDown() override {
        SaveCoreSqlite().UnInit();
        VoPrefs::saveCore.reset();
        SaveFolderTest::TearDown();
    }

    // Creates the five tables and then runs `sql`, so a test supplies only its rows. The tables
    // are created without "if not exists", so a second call needs the old file removed first, as
    // the loop over the damage cases does.
    void WriteLegacy(const std::string& sql) {
        SqliteFile legacy(Persistent("savefile_sqlite.dat"));
        legacy.Exec("create table savesOfInt(name TEXT NOT NULL PRIMARY KEY, value INTEGER);"
                    "create table savesOfFloat(name TEXT NOT NULL PRIMARY KEY, value REAL);"
                    "create table savesOfLong(name TEXT NOT NULL PRIMARY KEY, value INTEGER);"
                    "create table savesOfString(name TEXT NOT NULL PRIMARY KEY, value);"
                    "create table savesOfNewDouble(name TEXT NOT NULL PRIMARY KEY, value DOUBLE);" + sql);
    }
    std::string Version() { return ReadText(Persistent("savefile_version.txt")); }
};

TEST_F(LegacyMigrationTest, EveryTableIsCopiedOnceAndTheVersionBecomesOne) {
    // The long 5000000000 does not fit in 32 bits, so a narrowed copy would show. The key shared
    // stands in two tables because the settings store has one value per key here, and the later
    // copy decides which one remains.
    WriteLegacy("insert into savesOfInt values ('i1', 1), ('i2', 2), ('i3', 3);"
                "insert into savesOfFloat values ('f', 1.5);"
                "insert into savesOfLong values ('l', 5000000000);"
                "insert into savesOfString values ('s', 'text'), ('shared', 'from string');"
                "insert into savesOfNewDouble values ('d', 0.25), ('shared', 7.5);");
    VoPrefs::Init();
    EXPECT_EQ(Version(), "1");
    EXPECT_EQ(VoPrefs::GetInt("i2"), 2);
    EXPECT_EQ(VoPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(VoPrefs::GetLong("l"), 5000000000LL);
    EXPECT_EQ(VoPrefs::GetString("s"), "text");
    EXPECT_EQ(VoPrefs::GetDouble("d"), 0.25);
    EXPECT_EQ(VoPrefs::GetString("shared"), "from string") << "the string table is copied after the doubles";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "读取int   $3行 耗时: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "读取float   $1行"));

    engine::SettingsStore::CloseShared();  // flushed before the version file changed
    // Changes a migrated value so that a second migration would be noticed: it would put i2 back
    // from 20 to 2.
    VoPrefs::SaveInt("i2", 20);
    log.Clear();
    VoPrefs::Init();
    EXPECT_EQ(VoPrefs::GetInt("i2"), 20) << "no second migration";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "读取int"));
}

TEST_F(LegacyMigrationTest, AMissingLegacyFileMigratesNothing) {
    VoPrefs::Init();
    EXPECT_EQ(Version(), "1");
    // Without a legacy file the copy steps still run and log zero rows, and the version still
    // becomes 1, so the migration is not tried again at each start.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "读取int   $0行"));
}

TEST_F(LegacyMigrationTest, ARowThatDoesNotConvertIsSkipped) {
    // A column type in SQLite is only an affinity, so 'abc' is stored as text in the INTEGER
    // column and the bad row gets as far as the conversion.
    WriteLegacy("insert into savesOfInt values ('bad', 'abc'), ('good', 4);");
    VoPrefs::Init();
    EXPECT_EQ(VoPrefs::GetInt("good"), 4);
    EXPECT_EQ(VoPrefs::GetInt("bad", -1), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "读取int出错, name = bad"));
    // A single row that does not convert is logged and passed over. Unlike an unreadable table, it
    // does not hold the version at 3.
    EXPECT_EQ(Version(), "1");
}

// All or nothing: a legacy file that cannot be read whole changes neither the settings store
// nor the version file, and the migration runs again at the next start.
TEST_F(LegacyMigrationTest, AFailedMigrationChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    std::vector<Case> cases{
        {"a table is missing", [&] {
             WriteLegacy("insert into savesOfInt values ('i', 1);");
             // The opening creates missing tables, so make one unreadable instead.
             SqliteFile(Persistent("savefile_sqlite.dat")).Exec("drop table savesOfFloat; create view savesOfFloat as select * from nothing_here;");
         }},
        {"the file is not a database", [&] { WriteText(Persistent("savefile_sqlite.dat"), std::string(4096, 'x')); }},
        {"the double fold fails", [&] {
             // SQLite lets a TEXT primary key hold NULL unless the column says NOT NULL, so this
             // row can be inserted here. It cannot go into savesOfNewDouble, whose name column is
             // NOT NULL.
             WriteLegacy("insert into savesOfInt values ('i', 1);"
                         "create table savesOfDouble(name TEXT PRIMARY KEY, value REAL);"
                         "insert into savesOfDouble values (NULL, 1.0);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts every case back to the same start: no legacy file, no settings file, version 3. The
        // shared store is closed before its file is removed, so that it does not go on using the
        // old one.
        std::filesystem::remove(Persistent("savefile_sqlite.dat"));
        engine::SettingsStore::CloseShared();
        std::filesystem::remove(Persistent("player_settings.db"));
        WriteText(Persistent("savefile_version.txt"), "3");
        c.damage();
        log.Clear();
        VoPrefs::Init();
        EXPECT_EQ(Version(), "3");
        // Two of the cases hold a perfectly readable row i = 1. Reading the default -1 shows that
        // rows from the good tables are not kept when another part fails.
        EXPECT_EQ(VoPrefs::GetInt("i", -1), -1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not migrated"));
        VoPrefs::SaveInt("still", 1);
        EXPECT_EQ(VoPrefs::GetInt("still"), 1) << "the settings store is current";
    }
}

// The copied values stay pending in the settings store; the version file keeps 3 until a
// migration has been flushed, so a kill before the next good flush loses nothing.
TEST_F(LegacyMigrationTest, AFailedFlushKeepsTheVersionUntilAMigrationIsFlushed) {
    WriteLegacy("insert into savesOfInt values ('coins', 7);");
    engine::SettingsStore::Player();  // creates the settings file
    {
        SqliteFile otherWriter(Persistent("player_settings.db"));
        // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the COMMIT, so Init
        // can read the legacy file but cannot flush the settings file.
        otherWriter.Exec("BEGIN IMMEDIATE");
        VoPrefs::Init();
        EXPECT_EQ(Version(), "3");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be flushed"));
        otherWriter.Exec("COMMIT");
    }
    engine::SettingsStore::CloseShared();  // the next start
    log.Clear();
    // The version file still says 3, so this Init reads the legacy file again, and with the lock
    // gone its flush succeeds.
    VoPrefs::Init();
    EXPECT_EQ(Version(), "1");
    // Closing once more makes the next read open the file again, so the 7 comes from disk and not
    // from values still in memory.
    engine::SettingsStore::CloseShared();
    EXPECT_EQ(VoPrefs::GetInt("coins"), 7);
}

}  // namespace
}  // namespace Ridgefell
