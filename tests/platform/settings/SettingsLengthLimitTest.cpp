// Values longer than SQLite takes: every connection of these tests gets a length limit of
// 1000 bytes, so the refusal shows without gigabyte texts.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

constexpr int kLimit = 1000;

// SQLite calls this for each connection it opens once it is registered as an automatic extension.
// The limit belongs to a connection, so it cannot be set once for the store from outside; any
// result but SQLITE_OK would make the open fail.
int LowerLengthLimit(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLimit);
    return SQLITE_OK;
}

// What the file holds for `key`: its value as text, "NULL", or "absent".
std::string StoredText(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string result = "absent";
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text pointer belongs to the statement, so it is copied before the finalize below.
        result = text ? text : "NULL";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

class SettingsLengthLimitTest : public ::testing::Test {
protected:
    SettingsLengthLimitTest() {
        // Registration holds for the whole process, so it must precede the first store of a test,
        // and the destructor cancels it to keep the limit out of other tests.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LowerLengthLimit));
    }
    ~SettingsLengthLimitTest() override {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&LowerLengthLimit));
    }

    std::string File() const { return folder.File("settings.db"); }
    testing_support::TempFolder folder;
    LogCapture log;
};

TEST_F(SettingsLengthLimitTest, OverlongValueIsRefusedAndTheStoredOneKept) {
    struct Case {
        const char* name;
        std::string key;
        std::string value;
    };
    // The limit applies to the row as well as to single values: 600 + 600 = 1200 bytes are refused
    // although each part fits. In the last case the key alone is 1001 bytes, so no earlier value
    // can exist for it.
    const Case cases[] = {
        {"value over the limit", "note", std::string(kLimit + 1, 'v')},
        {"key and value over the limit together", std::string(600, 'k'), std::string(600, 'v')},
        {"key over the limit", std::string(kLimit + 1, 'k'), "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file per case keeps the "other" and "later" entries of one case from satisfying the
        // next.
        const std::string path = folder.File(std::string(c.name) + ".db");
        const bool keyFits = c.key.size() <= kLimit;
        {
            SettingsStore store(path);
            if (keyFits) store.SetString(c.key, "old");
            store.Save();
            // Drops earlier messages so that the checks below concern only the save with the
            // overlong value.
            log.Clear();
            store.SetString(c.key, c.value);
            store.SetInt("other", 5);
            store.Save();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "is not saved to " + path));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "the stored value is kept"));
            // The session answers what the file holds, and the other change went through.
            EXPECT_EQ(store.GetString(c.key, "none"), keyFits ? "old" : "none");
            EXPECT_EQ(StoredText(path, "other"), "5");
            // Nothing stays pending: the next save is clean.
            log.Clear();
            store.SetInt("later", 1);
            store.Save();
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        }
        EXPECT_EQ(StoredText(path, c.key), keyFits ? "old" : "absent");
        // Opened after the first store is gone, so these answers come from the file. "later" shows
        // that saving still worked after the refusal.
        SettingsStore reopened(path);
        EXPECT_EQ(reopened.GetString(c.key, "none"), keyFits ? "old" : "none");
        EXPECT_EQ(reopened.GetInt("later"), 1);
    }
}

TEST_F(SettingsLengthLimitTest, RefusedValueAfterDeleteAllLeavesTheKeyAbsent) {
    SettingsStore store(File());
    store.SetString("note", "old");
    store.Save();
    // The deletion and the refused value belong to one save. Keeping the stored value must not
    // bring "old" back, as the deletion came first.
    store.DeleteAll();
    store.SetString("note", std::string(kLimit + 1, 'v'));
    store.Save();
    EXPECT_FALSE(store.HasKey("note"));
    EXPECT_EQ(StoredText(File(), "note"), "absent");
}

TEST_F(SettingsLengthLimitTest, ValueAtTheLimitIsStored) {
    const std::string value(kLimit - 50, 'v');  // the row adds the key and a small header
    {
        // Save is not called: the store writes its pending values when the block destroys it, so
        // the log and the file are checked after that.
        SettingsStore store(File());
        store.SetString("note", value);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(StoredText(File(), "note"), value);
}

}  // namespace
