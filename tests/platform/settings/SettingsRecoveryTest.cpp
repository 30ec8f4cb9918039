/*
 * Checks how a settings store starts on a file it cannot use as it stands: damaged, foreign,
 * empty, impossible to open, or holding entries of an unknown kind. Tests prepare the file while
 * no store has it open, capture the log, open a store and compare its messages and values. Many
 * then open the file again to see what lasted. The inner blocks matter, as leaving one destroys
 * the store, which saves its values and releases the file.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file on
// return. Earlier content is replaced, and binary mode keeps them unchanged.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// 2000 values of 40 characters make 80,000 bytes of text alone, so the file spans many pages and
// later cuts or overwrites hit real data.
void FillAndSave(SettingsStore& store) {
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    store.Save();
}

// A store of many keys, closed, then cut short.
void WriteTruncatedStore(const std::string& path, double keptFraction) {
    {
        SettingsStore store(path);
        FillAndSave(store);
    }
    // Resized only after the block above has closed the store. A fraction of 0.5 drops the second
    // half, and 1.0 leaves the length as it is.
    fs::resize_file(path, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(path)) * keptFraction));
}

// `spoil` must create the file at the given path. `name` also becomes part of the test name, so it
// may hold only letters, digits and underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> spoil;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class SettingsRecoveryTest : public ::testing::TestWithParam<DamageCase> {
protected:
    std::string File() const { return folder.File("settings.db"); }
    testing_support::TempFolder folder;
};

TEST_P(SettingsRecoveryTest, DamagedOrForeignFileIsMovedAsideAndAFreshStoreWorks) {
    // Runs before the log capture starts, as some cases fill a store of their own and its messages
    // should not count.
    GetParam().spoil(File());
    LogCapture log;
    {
        SettingsStore store(File());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings file " + File() + " is damaged"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside to " + File() + ".damaged"));
        // The cut and spoiled stores did hold "key1", so this shows that the replacement starts
        // empty.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("after", 1);
        store.Save();
    }
    EXPECT_TRUE(fs::exists(File() + ".damaged"));
    // Cleared so that the count below covers only the second opening, which must find a sound file
    // and have nothing to recover.
    log.Clear();
    SettingsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("after"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRecoveryTest, ::testing::Values(
    DamageCase{"RandomBytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192)); }},
    DamageCase{"TextFile", [](const std::string& path) { WriteBytes(path, "volume=3\n"); }},
    DamageCase{"AnotherProgramsDatabase", [](const std::string& path) {
        // A valid SQLite database, so only its tables show that it is not a settings file.
        RunSql(path, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
    }},
    DamageCase{"ForeignTableNamedEntries", [](const std::string& path) {
        // The table name matches, but the columns the store works with are missing.
        RunSql(path, "CREATE TABLE entries(id INTEGER PRIMARY KEY, body TEXT);");
    }},
    DamageCase{"TruncatedToHalf", [](const std::string& path) { WriteTruncatedStore(path, 0.5); }},
    DamageCase{"TruncatedInsideTheHeader", [](const std::string& path) { WriteTruncatedStore(path, 0.001); }},
    DamageCase{"SpoiledPages", [](const std::string& path) {
        // Keeps the whole file; the call serves only to produce a filled, closed store.
        WriteTruncatedStore(path, 1.0);
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // Overwrites bytes 8192 to 12287 in place. The header at the start stays intact, so the
        // damage is not visible from the first bytes. Opening with both in and out avoids
        // truncating the file.
        file.seekp(8192);
        file << RandomBytes(4096);
    }},
    DamageCase{"AnotherProgramsDatabaseWithItsJournal", [](const std::string& path) {
        // Copied while the other program has it open: its tables live in the write-ahead log.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((path + ".other").c_str(), &db), SQLITE_OK);
        // With automatic checkpoints off, the table stays in the log and is not moved into the
        // main file.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                   "CREATE TABLE scores(player TEXT); INSERT INTO scores VALUES('a');",
                               nullptr, nullptr, nullptr), SQLITE_OK);
        fs::copy_file(path + ".other", path);
        // SQLite looks for the log under the database name plus "-wal", so the copy is renamed to
        // match.
        fs::copy_file(path + ".other-wal", path + "-wal");
        // Closed only after both copies: closing the last connection would move the log into the
        // main file and remove it.
        sqlite3_close(db);
    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreFolders, EachDamagedFileKeepsItsOwnCopy) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    // The first copy has the plain suffix; numbering starts at 2.
    const std::string asides[] = {path + ".damaged", path + ".damaged.2", path + ".damaged.3"};
    for (int round = 0; round < 3; ++round) {
        const std::string damage = "progress of round " + std::to_string(round) + "\n";
        WriteBytes(path, damage);
        LogCapture log;
        {
            SettingsStore store(path);
            // The trailing " and" pins the end of the name; without it ".damaged" would also match
            // a message about ".damaged.2".
            EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside to " + asides[round] + " and")) << round;
            store.SetInt("round", round);
        }
        // Goes over all copies made so far, not just the newest, so a later round that overwrote
        // an earlier copy would be caught.
        for (int earlier = 0; earlier <= round; ++earlier) {
            std::ifstream copy(asides[earlier], std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}),
                      "progress of round " + std::to_string(earlier) + "\n");
        }
    }
    EXPECT_FALSE(fs::exists(path + ".damaged.4"));
}

TEST(SettingsStoreFolders, ExistingEmptyFileIsLoggedAndANewFileIsNot) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    LogCapture log;
    { SettingsStore fresh(path); }
    // Creating a file that did not exist is normal and gives no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    WriteBytes(path, "");
    {
        SettingsStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Settings file " + path + " existed but was empty (0 bytes)"));
        store.SetInt("after", 1);
    }
    // An empty file is a warning and not damage, so no error may appear.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    log.Clear();
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("after"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(SettingsStoreFolders, UnwritableLocationKeepsValuesInMemory) {
    testing_support::TempFolder folder;
    // A regular file stands where a folder is needed, so the path cannot be opened whatever rights
    // the user has.
    WriteBytes(folder.File("plain-file"), "x");
    const std::string path = folder.File("plain-file") + "/settings.db";
    LogCapture log;
    SettingsStore store(path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open settings file " + path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory only"));
    store.SetInt("level", 3);
    // Saving and deleting must be harmless without a file behind the store, and the value must
    // still be readable afterwards.
    store.Save();
    store.DeleteKey("absent");
    EXPECT_EQ(store.GetInt("level"), 3);
}

TEST(SettingsStoreFolders, EntriesOfUnknownKindAreSkippedWithAWarning) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    {
        SettingsStore store(path);
        store.SetInt("good", 1);
        store.SetInt("wrong kind", 1);
        store.SetInt("wrong value", 1);
    }
    // Edited while the store is closed. One row gets a kind the store does not know, the other
    // keeps its kind but holds a blob where an integer belongs; each counts once, which gives the
    // 2 in the warning.
    RunSql(path, "UPDATE entries SET kind = 9 WHERE key = 'wrong kind';"
                 "UPDATE entries SET value = x'00' WHERE key = 'wrong value';");
    LogCapture log;
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("wrong kind"));
    EXPECT_FALSE(store.HasKey("wrong value"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped 2 entries"));
}

}  // namespace
