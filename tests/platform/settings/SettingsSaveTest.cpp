// What Save() writes, observed through a second connection to the same file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

// A separate connection sees what the store has committed and none of its pending changes.
class Observer {
public:
    explicit Observer(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~Observer() { sqlite3_close(db_); }

    // Changes whenever another connection commits.
    int DataVersion() { return QueryInt("PRAGMA data_version"); }
    // Answers -1 while the table does not exist, so the expected 0 before the first Save() also
    // proves that constructing the store created the table.
    int Rows() { return QueryInt("SELECT count(*) FROM entries"); }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    // The -1 stays when the statement fails or yields no row; otherwise the callback overwrites it
    // with the first column.
    int QueryInt(const char* sql) {
        int result = -1;
        sqlite3_exec(db_, sql, [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        }, &result, nullptr);
        return result;
    }

    sqlite3* db_ = nullptr;
};

// Members are built in this order and destroyed in reverse: the store exists before the observer
// opens the file, and both connections close before the folder goes.
class SettingsSaveTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    SettingsStore store{path};
    Observer observer{path};
};

TEST_F(SettingsSaveTest, OnlySaveWritesAndSaveWithNothingPendingCommitsNothing) {
    store.SetInt("a", 1);
    store.SetString("b", "two");
    EXPECT_EQ(observer.Rows(), 0);
    int version = observer.DataVersion();

    store.Save();
    EXPECT_EQ(observer.Rows(), 2);
    EXPECT_NE(observer.DataVersion(), version);

    version = observer.DataVersion();
    store.Save();
    // Deleting an unknown key must leave nothing pending, or the next Save() would commit and
    // change the version.
    store.DeleteKey("never set");
    store.Save();
    EXPECT_EQ(observer.DataVersion(), version);
}

TEST_F(SettingsSaveTest, AFailedSaveIsLoggedAndItsChangesStayPendingForTheNextSave) {
    store.SetInt("kept", 1);
    store.Save();
    store.SetInt("later", 2);
    store.DeleteKey("kept");
    // BEGIN IMMEDIATE takes the write lock at once, so the store cannot write until the COMMIT
    // below.
    ASSERT_EQ(observer.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the file

    LogCapture log;
    store.Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save settings to " + path));
    ASSERT_EQ(observer.Exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(observer.Rows(), 1);

    store.Save();
    // Still one row, but another one: "later" came in and "kept" went. The count alone cannot show
    // that, hence the reopened store.
    EXPECT_EQ(observer.Rows(), 1);
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("later"), 2);
    EXPECT_FALSE(reopened.HasKey("kept"));
}

}  // namespace
