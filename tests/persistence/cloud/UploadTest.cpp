/*
 * Runs whole uploads through the save processer against a fake service. A run asks for an address,
 * closes the store, copies the save file, reopens the store, sends the copy behind the save head
 * and finally reports that it is done. Each failure test breaks one of these steps, and the
 * request list and the copy on disk show how far the run came. Whatever happens once the SQLite
 * store has closed, it has to be open again at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/cache/SaveCoreCache.h"
#include "platform/engine/Lifetime.h"
#include "tests/persistence/cloud/CloudSaveFixture.h"

namespace cloud_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Ridgefell::VoPrefs;

class UploadTest : public CloudSaveTest {
protected:
    Ends Upload() {
        Ends ends;
        processer->Upload("player 1", ends.Complete(), ends.Failure());
        RunUntilEnded(ends);
        return ends;
    }
    // The copy is made only after the address has arrived and the store has closed, so its absence
    // shows that the run stopped before that.
    bool UploadCopyExists() const { return std::filesystem::exists(Persistent("upload_save.dat")); }
    // The current SQLite store holds the legacy file open and takes writes.
    void ExpectStoreOpen() {
        EXPECT_TRUE(Ridgefell::SaveCoreSqlite::IsOpen());
        // The fallback is -1, so 7 shows that the stored value is really being read.
        EXPECT_EQ(VoPrefs::GetInt("coins", -1), 7);
    }
};

TEST_F(UploadTest, SendsTheHeadAndTheSaveFileThenReports) {
    const Ends ends = Upload();
    EXPECT_EQ(ends.completed, 1);
    EXPECT_EQ(ends.failed, 0);
    // The head is added only to what is sent; the copy on disk checked below stays a plain
    // database file.
    EXPECT_EQ(service.StoredFile(), Head() + legacyBefore);
    EXPECT_EQ(ReadText(Persistent("upload_save.dat")), legacyBefore);

    const auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method + " " + seen[0].path, "GET /v1/upload");
    EXPECT_THAT(seen[0].params, UnorderedElementsAre(Pair("package_name", "com.ridgefell.bikepark"), Pair("uid", "player 1")));
    EXPECT_EQ(seen[0].debugHeader, "true");
    EXPECT_EQ(seen[1].method + " " + seen[1].path, "PUT /files/upload");
    // The debug header goes to the service's own requests, not to the transfer address it hands
    // out.
    EXPECT_EQ(seen[1].debugHeader, std::nullopt);
    EXPECT_EQ(seen[2].method + " " + seen[2].path, "POST /v1/upload/complete");
    EXPECT_THAT(seen[2].params, UnorderedElementsAre(Pair("package_name", "com.ridgefell.bikepark"), Pair("uid", "player 1")));
    EXPECT_EQ(seen[2].debugHeader, "true");
    ExpectStoreOpen();
}

TEST_F(UploadTest, WithoutDebugNoRequestCarriesTheDebugHeader) {
    processer->isDebug = false;
    EXPECT_EQ(Upload().completed, 1);
    for (const auto& request : service.Requests()) EXPECT_EQ(request.debugHeader, std::nullopt) << request.path;
}

TEST_F(UploadTest, ARefusedUploadRequestFailsBeforeAnyCopy) {
    struct Case {
        std::optional<std::string> body;
        int status;
    };
    // The status, the code and the address must all be good: the "banned" reply has a usable
    // address but a non-zero code, and the last one a zero code but an address that is not HTTP.
    const Case cases[] = {
        {"trouble", 500},
        {"", 200},
        {"<html>", 200},
        {R"({"code":2,"msg":"banned","res":"http://127.0.0.1:1/x"})", 200},
        {R"({"code":0,"msg":"ok","res":null})", 200},
        {R"({"code":0,"msg":"ok","res":"file:///tmp/x"})", 200},
    };
    for (const auto& [body, status] : cases) {
        // Replaces the reply set by the case before, so one fake can serve the whole table.
        service.Answer("/v1/upload", body, status);
        const Ends ends = Upload();
        EXPECT_EQ(ends.failed, 1) << body.value_or("");
        EXPECT_EQ(ends.completed, 0);
        EXPECT_FALSE(UploadCopyExists());
    }
    EXPECT_THAT(service.Paths(), ::testing::Each(std::string("GET /v1/upload")));
    ExpectStoreOpen();
}

TEST_F(UploadTest, AFailedPutOrReportFailsOnceAndNothingFollows) {
    struct Case {
        std::string failingPath;
        // The requests expected in order, ending with the failing one, which the fake records
        // before it answers.
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"/files/upload", {"GET /v1/upload", "PUT /files/upload"}},
        {"/v1/upload/complete", {"GET /v1/upload", "PUT /files/upload", "POST /v1/upload/complete"}},
    };
    for (const auto& [failingPath, paths] : cases) {
        // A new fake per case begins with an empty request list. Its own reply supplies the PUT
        // address, so only the two addresses set below need redirecting.
        SaveServiceFake failing;
        failing.Answer(failingPath, "denied", 403);
        processer->uploadUrl = failing.Url("/v1/upload");
        processer->uploadReport = failing.Url("/v1/upload/complete");
        const Ends ends = Upload();
        EXPECT_EQ(ends.failed, 1) << failingPath;
        EXPECT_EQ(ends.completed, 0);
        EXPECT_EQ(failing.Paths(), paths);
        // These failures come after the store was closed for the copy, so this also shows that it
        // was opened again.
        ExpectStoreOpen();
    }
}

TEST_F(UploadTest, ATimedOutRequestFails) {
    // Both limits are far below the five seconds the fake may stall, so it is the time-out that
    // ends the request.
    web->timeouts = {std::chrono::milliseconds(1000), std::chrono::milliseconds(300)};
    service.Stall("/files/upload");
    const Ends ends = Upload();
    EXPECT_EQ(ends.failed, 1);
    EXPECT_EQ(ends.completed, 0);
}

TEST_F(UploadTest, StoresThatCannotCloseFailAtTheClosingStep) {
    sqliteStore->UnInit();
    sqliteStore.reset();
    VoPrefs::Init();  // the settings store, which raises when asked to close
    EXPECT_EQ(Upload().failed, 1);
    // Unlike a store that raises, this one gives no sign at all, so the run can fail only by
    // limiting its wait.
    VoPrefs::saveCore = std::make_shared<Ridgefell::SaveCoreCache>();  // never calls back
    const Ends ends = Upload();
    EXPECT_EQ(ends.failed, 1);
    EXPECT_EQ(ends.completed, 0);
    EXPECT_FALSE(UploadCopyExists());
    // One entry for each run: both got their address and went no further.
    EXPECT_THAT(service.Paths(), ElementsAre("GET /v1/upload", "GET /v1/upload"));
}

TEST_F(UploadTest, AMissingSaveFileFailsAndTheStoreReopens) {
    std::filesystem::remove(LegacyPath());  // gone while the store holds it open
    const Ends ends = Upload();
    EXPECT_EQ(ends.failed, 1);
    EXPECT_FALSE(UploadCopyExists());
    // The store had already closed when the copy failed, so the failing path has to reopen it as
    // well.
    EXPECT_TRUE(Ridgefell::SaveCoreSqlite::IsOpen());
    EXPECT_THAT(service.Paths(), ElementsAre("GET /v1/upload"));
}

TEST_F(UploadTest, WithoutARequestComponentItFailsAtOnce) {
    engine::DestroyImmediate(web);
    Ends ends;
    // Called directly and not through Upload(), so that the next check comes before any frame has
    // run: the failure must be reported within the call itself.
    processer->Upload("p", ends.Complete(), ends.Failure());
    EXPECT_EQ(ends.failed, 1);
    RunUntilEnded(ends);
    // Checked again to catch a failure that is reported a second time.
    EXPECT_EQ(ends.failed, 1);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(UploadTest, AbsentActionsAreSkipped) {
    processer->Upload("p", nullptr, nullptr);
    // With no callbacks to wait for, the third request, the final report, marks the end of the
    // run.
    RunUntil([&] { return service.Requests().size() == 3; });
    EXPECT_EQ(service.Requests().size(), 3u);
}

}  // namespace
}  // namespace cloud_testing
