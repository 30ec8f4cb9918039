// The threaded SQLite store's writer: timing, parking, draining and refused values.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <tuple>
#include <vector>

#include "foundations/hooks/ServiceHooks.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "persistence/sqlite/SaveCoreSqliteSingleThread.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"

namespace Ridgefell {
namespace {

// Opens a threaded store on save.db for each test and records the events that the store reports
// through ServiceHooks.
class SqliteWriterTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        ServiceHooks::SetEventSink([this](const std::string& name, const std::string& key, const std::string& value) {
            events.emplace_back(name, key, value);
        });
        store.Init("save.db", "");
    }
    void TearDown() override {
        // Shut down first, while the event sink and the folder that the writer may still use are
        // in place.
        store.UnInit();
        ServiceHooks::SetEventSink(nullptr);
        SaveFolderTest::TearDown();
    }

    // Looks at the file through a separate connection, so it shows what was written even while the
    // store is closed.
    std::string Stored(const std::string& sql) { return SqliteFile(Persistent("save.db")).Scalar(sql); }

    SaveCoreSqlite store;
    std::vector<std::tuple<std::string, std::string, std::string>> events;
};

TEST_F(SqliteWriterTest, ASaveReachesTheFileWhenTheWriterWakes) {
    store.SaveInt("five", 5);
    EXPECT_EQ(store.GetInt("five", 0), 0) << "reads do not see queued writes";
    // Nothing forces the queue out here. The pause must outlast the writer's own wake-up interval,
    // unlike the other tests, which drain the queue by closing or by calling Init.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(store.GetInt("five", 0), 5);
}

// Covers both ways to shut down, CloseAndDispose first and UnInit after a new Init. Neither may
// lose a save that the writer has not picked up yet.
TEST_F(SqliteWriterTest, CloseAndUnInitWriteWhatIsStillQueued) {
    store.SaveInt("a", 1);
    store.SaveString("b", "two");
    store.CloseAndDispose(nullptr);
    EXPECT_EQ(Stored("SELECT value FROM savesOfInt WHERE name='a'"), "1");
    EXPECT_EQ(Stored("SELECT value FROM savesOfString WHERE name='b'"), "two");

    store.Init("save.db", "");
    store.SaveLong("c", 3);
    store.UnInit();
    EXPECT_EQ(Stored("SELECT value FROM savesOfLong WHERE name='c'"), "3");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "线程已结束"));
}

// A save on a closed store is not lost: it waits in memory and reaches the same file once that is
// reopened, here together with "next".
TEST_F(SqliteWriterTest, ASaveWhileClosedIsParkedAndWrittenAfterReopening) {
    store.CloseAndDispose(nullptr);
    store.SaveInt("parked", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "临时存储, 数据库还未开启, 临时加入失败表"));
    store.ReOpenK7AndUnblockSave();
    store.SaveInt("next", 2);
    store.CloseAndDispose(nullptr);
    EXPECT_EQ(Stored("SELECT value FROM savesOfInt WHERE name='parked'"), "1");
    EXPECT_EQ(Stored("SELECT value FROM savesOfInt WHERE name='next'"), "2");
}

// The counterpart to reopening: Init may name another file, and a value meant for save.db must not
// appear in other.db. It is dropped with a warning that gives the count.
TEST_F(SqliteWriterTest, SavesParkedWhileClosedDoNotLandInTheNextFileInitOpens) {
    store.CloseAndDispose(nullptr);
    store.SaveInt("parked", 1);
    store.Init("other.db", "");
    store.SaveInt("next", 2);
    store.CloseAndDispose(nullptr);
    SqliteFile other(Persistent("other.db"));
    EXPECT_EQ(other.Scalar("SELECT value FROM savesOfInt WHERE name='parked'"), "<none>");
    EXPECT_EQ(other.Scalar("SELECT value FROM savesOfInt WHERE name='next'"), "2");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "1 saves made while no save file was open are dropped"));
}

TEST_F(SqliteWriterTest, AFailingWriteIsSkippedAndTheRestOfTheBatchStays) {
    // The table is removed behind the open store's back, so only the long save can fail. The
    // unnamed SqliteFile closes at the end of the statement and holds no lock while the writer
    // works.
    SqliteFile(Persistent("save.db")).Exec("drop table savesOfLong");
    store.SaveInt("before", 1);
    // Placed between two good saves to show that neither the earlier nor the later one is lost
    // with it.
    store.SaveLong("broken", 2);
    store.SaveInt("after", 3);
    store.CloseAndDispose(nullptr);
    EXPECT_EQ(Stored("SELECT value FROM savesOfInt WHERE name='before'"), "1");
    EXPECT_EQ(Stored("SELECT value FROM savesOfInt WHERE name='after'"), "3");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "name = broken"));
}

TEST_F(SqliteWriterTest, NonFiniteNumbersAreRefusedAndReported) {
    struct Case {
        std::function<void()> save;
        const char* reason;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const double dinf = std::numeric_limits<double>::infinity();
    std::vector<Case> cases{
        {[&] { store.SaveFloat("f", -inf); }, "floatIsNegativeInfinity"},
        {[&] { store.SaveFloat("f", inf); }, "floatIsPositiveInfinity"},
        {[&] { store.SaveFloat("f", std::nanf("")); }, "floatIsNAN"},
        {[&] { store.SaveDouble("d", -dinf); }, "doubleIsNegativeInfinity"},
        {[&] { store.SaveDouble("d", dinf); }, "doubleIsPositiveInfinity"},
        {[&] { store.SaveDouble("d", std::nan("")); }, "doubleIsNAN"},
    };
    for (const Case& c : cases) {
        events.clear();
        c.save();
        // Checked with no waiting, so the refusal has to be reported during the save call and not
        // later by the writer.
        ASSERT_EQ(events.size(), 1u) << c.reason;
        // The expected key follows from the reason's first letter: "floatIsNAN" gives "f" and
        // "doubleIsNAN" gives "d".
        EXPECT_EQ(events[0], std::make_tuple(std::string("SqliteError"), std::string(c.reason[0] == 'f' ? "f" : "d"),
                                             std::string(c.reason)));
    }
    store.CloseAndDispose(nullptr);
    // The two counts are joined as text, not added, so "00" means that both tables are empty.
    EXPECT_EQ(Stored("SELECT count(*) FROM savesOfFloat") + Stored("SELECT count(*) FROM savesOfNewDouble"), "00");
}

// The two stores differ here: the threaded one refuses NaN with an event, while this one stores it
// without an event. Text is what lets it survive, since SQLite turns a NaN bound as a number into
// NULL.
TEST_F(SqliteWriterTest, TheSingleThreadStoreKeepsNotANumberAsText) {
    SaveCoreSqliteSingleThread single;
    single.Init("single.db", "");
    single.SaveDouble("d", std::nan(""));
    EXPECT_EQ(SqliteFile(Persistent("single.db")).Scalar("SELECT value FROM savesOfNewDouble"), "NaN");
    EXPECT_TRUE(std::isnan(single.GetDouble("d", 0)));
    EXPECT_TRUE(events.empty());
}

TEST_F(SqliteWriterTest, ObjectsShareOneConnectionAndInitRestartsTheWriter) {
    SaveCoreSqlite other;
    // True although other was never initialised, because the connection opened by store in SetUp
    // serves every object.
    EXPECT_TRUE(SaveCoreSqlite::IsOpen());
    other.SaveInt("shared", 7);
    other.Init("save.db", "");  // writes the queue into the file before reopening it
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "强制结束旧的写入线程"));
    // Read through store, which did not reopen anything itself, so it must be using the connection
    // that other has just replaced.
    EXPECT_EQ(store.GetInt("shared", 0), 7);
}

}  // namespace
}  // namespace Ridgefell
