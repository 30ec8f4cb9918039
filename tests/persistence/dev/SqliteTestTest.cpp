/*
 * Starts the SQLite developer component on a database in a fresh folder and inspects the file
 * through a separate SqliteFile, so the checks see what was written and not the component's own
 * state. The component connects on its first frame, stays connected across a scene load and
 * disconnects when destroyed. Its error log lines act as the record of its steps, so they are
 * compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/dev/SqliteTest.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneManager.h"
#include "tests/persistence/SqliteFile.h"
#include "tests/persistence/dev/DevSceneFixture.h"

namespace {

// Pasted into an SQL statement, this would end the text literal and drop savesOfInt. Bound as a
// parameter it comes back unchanged and the table stays.
const std::string kHostileText = "'); drop table savesOfInt; --";

class SqliteTestTest : public DevSceneTest {
protected:
    std::string Database() const { return Persistent("savefile_game.db"); }
    std::vector<std::string> Rows(const std::string& table) {
        // Joining in SQL turns numbers into text, as in "test_int_1=2", so int and string tables
        // compare alike. The sort makes the result independent of insertion order.
        return SqliteFile(Database()).Column("SELECT name || '=' || value FROM " + table + " ORDER BY name");
    }
};

TEST_F(SqliteTestTest, StartWritesWithParametersAndLogsBothLookups) {
    auto component = AddComponent<SqliteTest>("sqlite test");
    EXPECT_FALSE(component->connection);
    Frame();

    EXPECT_TRUE(component->connection);
    EXPECT_EQ(Rows("savesOfInt"), (std::vector<std::string>{"test_int_0=0", "test_int_1=2", "test_int_2=4"}));
    EXPECT_EQ(Rows("savesOfString"), (std::vector<std::string>{"test_str_0=" + kHostileText}));
    EXPECT_EQ(SqliteFile(Database()).Tables(), (std::vector<std::string>{"savesOfDouble", "savesOfFloat", "savesOfInt",
                                                                         "savesOfLong", "savesOfString"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"数据库路径:" + Database(), "找到:2个", "TEXT", kHostileText,
                                                  "找到:2个", "NULL", "-1"}));
}

TEST_F(SqliteTestTest, StartingAgainAddsNoRowsAndRewritesTheValues) {
    AddComponent<SqliteTest>("first");
    Frame();
    auto before = Rows("savesOfInt");
    // Plants a value the component does not write. Getting 2 back shows that the second start
    // overwrites existing rows; without this, skipping them would look the same.
    SqliteFile(Database()).Exec("UPDATE savesOfInt SET value = 99 WHERE name = 'test_int_1'");

    AddComponent<SqliteTest>("second");
    Frame();
    EXPECT_EQ(Rows("savesOfInt"), before);
    EXPECT_EQ(Rows("savesOfString"), (std::vector<std::string>{"test_str_0=" + kHostileText}));
}

TEST_F(SqliteTestTest, KeptAcrossSceneLoadsAndClosesWhenDestroyed) {
    auto component = AddComponent<SqliteTest>("sqlite test");
    Frame();
    engine::SceneManager::LoadScene("Next");
    Frame();
    // A handle tests false once its component is destroyed, so this must hold before the
    // connection is read through it.
    ASSERT_TRUE(component);
    EXPECT_TRUE(component->connection);

    log.Clear();
    engine::DestroyImmediate(component);
    EXPECT_FALSE(component);
    EXPECT_EQ(Errors(), std::vector<std::string>{"关闭连接"});
}

TEST_F(SqliteTestTest, ADatabaseErrorEndsTheStepInTheLog) {
    // The file has to exist before the first frame, which is when the component opens it.
    WriteText(Database(), "this is not an SQLite database, only text long enough to look like a header...");
    auto component = AddComponent<SqliteTest>("sqlite test");
    Frame();

    auto errors = Errors();
    // Exactly two lines: nothing further is logged once the error, which carries SQLite's own
    // message, has ended the step.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("not a database"), std::string::npos) << errors[1];
    // The file keeps its old beginning, so the failed start did not replace it with a new
    // database.
    EXPECT_EQ(ReadText(Database()).substr(0, 12), "this is not ");
}

}  // namespace
