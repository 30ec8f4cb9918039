/*
 * Runs whole downloads through the save processer against a fake service and checks the callbacks,
 * files and requests each run leaves behind. SetUp builds a real SQLite database whose coins value
 * differs from the local one, and the fake serves it with the save head in front. Download()
 * starts a run and returns the callback counts once it has ended. A run asks for an address,
 * fetches the file, strips the head, closes the current store and swaps the save file, so each
 * failure test stops it at a different one of these steps. Most failures are then held to
 * ExpectLegacyUntouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/cache/SaveCoreCache.h"
#include "tests/persistence/cloud/CloudSaveFixture.h"

namespace cloud_testing {
namespace {

using ::testing::ElementsAre;
using Ridgefell::VoPrefs;

// A store whose close calls back only when the test says so, counting its reopenings.
class LateClosingStore : public Ridgefell::SaveCoreCache {
public:
    // Holding the callback leaves the closing step unanswered until the test calls held itself.
    void CloseAndDispose(Ridgefell::DisposedCallback disposed) override { held = std::move(disposed); }
    void ReOpenK7AndUnblockSave() override { ++reopened; }
    Ridgefell::DisposedCallback held;
    int reopened = 0;
};

class DownloadTest : public CloudSaveTest {
protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        {
            // The inner scope destroys this object before ReadText takes the bytes below, so the
            // file is not read while the test still has it open.
            SqliteFile remote(folder.File("remote.db"));
            remote.Exec("CREATE TABLE savesOfInt(name TEXT NOT NULL PRIMARY KEY, value INTEGER)");
            // The local save has 7 coins, so reading 99 later proves that the file was replaced.
            remote.Exec("INSERT INTO savesOfInt VALUES('coins', 99)");
        }
        remoteSave = ReadText(folder.File("remote.db"));
        service.SetStoredFile(Head() + remoteSave);
    }

    Ends Download() {
        Ends ends;
        processer->Download("player 1", ends.Complete(), ends.Failure());
        RunUntilEnded(ends);
        return ends;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Persistent(name)); }
    // old_save.dat is where a successful run puts the previous save, so its absence shows that the
    // swap never began or was undone.
    void ExpectLegacyUntouched() {
        EXPECT_EQ(ReadText(LegacyPath()), legacyBefore);
        EXPECT_FALSE(Exists("old_save.dat"));
        EXPECT_FALSE(VoPrefs::blockSave);
    }

    std::string remoteSave;
};

TEST_F(DownloadTest, ReplacesTheSaveFileKeepingTheOldOneAndBlocksSaving) {
    const Ends ends = Download();
    EXPECT_EQ(ends.completed, 1);
    EXPECT_EQ(ends.failed, 0);
    EXPECT_EQ(ReadText(LegacyPath()), remoteSave);
    EXPECT_EQ(ReadText(Persistent("old_save.dat")), legacyBefore);
    // Both working files stay on disk after success: the download as received, and the same bytes
    // without the head.
    EXPECT_EQ(ReadText(Persistent("download_save.dat")), Head() + remoteSave);
    EXPECT_EQ(ReadText(Persistent("download_save_remove_head.dat")), remoteSave);
    // Success leaves saving blocked and the SQLite store closed, whereas a failed run must leave
    // saving unblocked.
    EXPECT_TRUE(VoPrefs::blockSave);
    EXPECT_FALSE(Ridgefell::SaveCoreSqlite::IsOpen());
    // Querying through SQLite shows that the new file is a working database and not only equal in
    // bytes.
    SqliteFile replaced(LegacyPath());
    EXPECT_EQ(replaced.Scalar("SELECT value FROM savesOfInt WHERE name='coins'"), "99");

    const auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/v1/download");
    EXPECT_EQ(seen[0].params.find("uid")->second, "player 1");
    EXPECT_EQ(seen[0].debugHeader, "true");
    EXPECT_EQ(seen[1].path, "/files/save");
    // The transfer address is used just as the service gave it: no player parameters and no debug
    // header are added.
    EXPECT_TRUE(seen[1].params.empty());
    EXPECT_EQ(seen[1].debugHeader, std::nullopt);
}

TEST_F(DownloadTest, ABadFileIsKeptAsDownloadedAndReplacesNothing) {
    struct Case {
        std::string name;
        std::string file;
        // Tells whether the run gets as far as writing the file without its head. A wrong or short
        // head stops it earlier; a right head with a bad database behind it is refused only
        // afterwards.
        bool bodyWritten;
    };
    // The last case keeps 100 bytes, the length of the SQLite file header, so it starts like a
    // database but lacks the rest of its first page.
    const Case cases[] = {
        {"another head", "K7Save.V004DATA:" + remoteSave, false},
        {"shorter than the head", "K7Save", false},
        {"empty", "", false},
        {"only the head", Head(), true},
        {"not a database", Head() + std::string(4096, 'x'), true},
        {"a cut database", Head() + remoteSave.substr(0, 100), true},
    };
    for (const auto& [name, file, bodyWritten] : cases) {
        // Without this, the file left by "only the head" would satisfy the check of the cases
        // after it.
        std::filesystem::remove(Persistent("download_save_remove_head.dat"));
        service.SetStoredFile(file);
        const Ends ends = Download();
        EXPECT_EQ(ends.failed, 1) << name;
        EXPECT_EQ(ends.completed, 0) << name;
        EXPECT_EQ(ReadText(Persistent("download_save.dat")), file) << name;
        EXPECT_EQ(Exists("download_save_remove_head.dat"), bodyWritten) << name;
        ExpectLegacyUntouched();
    }
    EXPECT_TRUE(Ridgefell::SaveCoreSqlite::IsOpen());
}

TEST_F(DownloadTest, AFailedRequestOrFileTransferFailsOnce) {
    struct Case {
        std::string failingPath;
        bool cutOff;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"/v1/download", false, {"GET /v1/download"}},
        {"/files/save", false, {"GET /v1/download", "GET /files/save"}},
        {"/files/save", true, {"GET /v1/download", "GET /files/save"}},
    };
    for (const auto& [failingPath, cutOff, paths] : cases) {
        // A new fake for each case starts with an empty request list and no failures left from the
        // case before.
        SaveServiceFake failing;
        failing.SetStoredFile(Head() + remoteSave);
        // A cut-off reply still has status 200, so it is the incomplete transfer that must fail
        // the run, not the status.
        if (cutOff) failing.CutOff(failingPath);
        else failing.Answer(failingPath, "nope", 500);
        // Redirecting this one address is enough, because the fake's reply points to its own
        // "/files/save".
        processer->downloadUrl = failing.Url("/v1/download");
        const Ends ends = Download();
        EXPECT_EQ(ends.failed, 1) << failingPath;
        EXPECT_EQ(ends.completed, 0);
        EXPECT_EQ(failing.Paths(), paths);
        EXPECT_FALSE(Exists("download_save_remove_head.dat"));
        ExpectLegacyUntouched();
    }
}

TEST_F(DownloadTest, AServiceCodeOrAMissingAddressFails) {
    for (const std::string reply : {R"({"code":1,"msg":"none","res":"http://127.0.0.1:1/x"})",
                                    R"({"code":0,"msg":"ok","res":null})"}) {
        service.Answer("/v1/download", reply);
        EXPECT_EQ(Download().failed, 1) << reply;
    }
    // The first reply has an address but a non-zero code, the second a zero code but no address.
    // Neither may lead to a file request, so only the two address queries are seen.
    EXPECT_THAT(service.Paths(), ElementsAre("GET /v1/download", "GET /v1/download"));
    ExpectLegacyUntouched();
}

TEST_F(DownloadTest, WithTheSettingsStoreCurrentItFailsAtTheClosingStep) {
    sqliteStore->UnInit();
    sqliteStore.reset();
    // With the SQLite store gone, Init makes the settings store current, and that one raises when
    // asked to close.
    VoPrefs::Init();
    const Ends ends = Download();
    EXPECT_EQ(ends.failed, 1);
    EXPECT_EQ(ends.completed, 0);
    // The stripped body exists, so the run failed after the transfer and the head check, at the
    // closing step.
    EXPECT_EQ(ReadText(Persistent("download_save_remove_head.dat")), remoteSave);
    ExpectLegacyUntouched();
}

TEST_F(DownloadTest, AStoreThatClosesTooLateFailsTheDownloadAndTakesItsFileBack) {
    auto store = std::make_shared<LateClosingStore>();
    VoPrefs::saveCore = store;
    const Ends ends = Download();
    EXPECT_EQ(ends.failed, 1);
    // The failure came while the callback was still held, so the wait for the store to close is
    // limited.
    ASSERT_TRUE(store->held);
    // Answers after the download has already failed. The store has closed by now, so it must be
    // reopened once, and the save file must stay the old one.
    store->held(nullptr, {});
    EXPECT_EQ(store->reopened, 1);
    EXPECT_EQ(ends.completed, 0);
    ExpectLegacyUntouched();
}

TEST_F(DownloadTest, AFailedReplacementUnblocksSavingAndReopensTheStore) {
    std::filesystem::remove(LegacyPath());  // nothing to keep as the backup
    const Ends ends = Download();
    EXPECT_EQ(ends.failed, 1);
    EXPECT_EQ(ends.completed, 0);
    // This failure comes after saving was blocked and the store was closed, so both have to be
    // undone.
    EXPECT_FALSE(VoPrefs::blockSave);
    EXPECT_FALSE(Exists("old_save.dat"));
    EXPECT_TRUE(Ridgefell::SaveCoreSqlite::IsOpen());
}

TEST_F(DownloadTest, AStaleJournalOfTheOldFileIsDroppedWithIt) {
    // SQLite finds a rollback journal by the database's file name alone, so one left from the old
    // save would be taken as belonging to the new file.
    WriteText(LegacyPath() + "-journal", "stale journal");
    EXPECT_EQ(Download().completed, 1);
    EXPECT_FALSE(Exists(Ridgefell::VoPrefs::SavefileSqliteName + "-journal"));
    SqliteFile replaced(LegacyPath());
    EXPECT_EQ(replaced.Scalar("SELECT value FROM savesOfInt WHERE name='coins'"), "99");
}

}  // namespace
}  // namespace cloud_testing
