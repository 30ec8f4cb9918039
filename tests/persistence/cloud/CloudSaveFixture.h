#pragma once
// A save folder, a fresh engine stepped by a frame driver, the loopback save service, and a
// kept scene object with the WebRequest and SaveFileProcesser components pointed at it. The
// legacy SQLite save file holds one value and a SQLite store on it is the current save store.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/cloud/WebRequest.h"
#include "persistence/prefs/VoPrefs.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "tests/persistence/SaveFolderFixture.h"
#include "tests/persistence/SqliteFile.h"
#include "tests/persistence/cloud/SaveServiceFake.h"

namespace cloud_testing {

// How often each end of one sequence was reached.
struct Ends {
    int completed = 0;
    int failed = 0;
    std::function<void()> Complete() {
        return [this] { ++completed; };
    }
    std::function<void()> Failure() {
        return [this] { ++failed; };
    }
    bool Any() const { return completed + failed > 0; }
};

class CloudSaveTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        Ridgefell::VoPrefs::blockSave = false;
        {
            SqliteFile legacy(Persistent(Ridgefell::VoPrefs::SavefileSqliteName));
            legacy.Exec("CREATE TABLE savesOfInt(name TEXT NOT NULL PRIMARY KEY, value INTEGER)");
            legacy.Exec("INSERT INTO savesOfInt VALUES('coins', 7)");
        }
        InstallSqliteStore();
        legacyBefore = ReadText(LegacyPath());
        auto object = engine::SceneObject::Create("CloudSave");
        web = object->AddComponent<WebRequest>();
        processer = object->AddComponent<Ridgefell::SaveFileProcesser>();
        processer->uploadUrl = service.Url("/v1/upload");
        processer->uploadReport = service.Url("/v1/upload/complete");
        processer->downloadUrl = service.Url("/v1/download");
        processer->recordUrl = service.Url("/v1/get_info");
    }

    void TearDown() override {
        if (sqliteStore) sqliteStore->UnInit();
        Ridgefell::SaveCoreSqlite().CloseAndDispose(nullptr);
        Ridgefell::VoPrefs::saveCore.reset();
        Ridgefell::VoPrefs::blockSave = false;
        engine::ResetEngine();
        SaveFolderTest::TearDown();
    }

    void InstallSqliteStore() {
        sqliteStore = std::make_shared<Ridgefell::SaveCoreSqlite>();
        sqliteStore->Init(Ridgefell::VoPrefs::SavefileSqliteName, "");
        Ridgefell::VoPrefs::saveCore = sqliteStore;
    }

    std::string LegacyPath() const { return Persistent(Ridgefell::VoPrefs::SavefileSqliteName); }

    // Steps frames until `done` holds (ten seconds at most), then a few more, so that a second
    // end of a sequence would show.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) Frame();
        for (int i = 0; i < 10; ++i) Frame();
    }
    void RunUntilEnded(const Ends& ends) {
        RunUntil([&] { return ends.Any(); });
    }
    void Frame() {
        driver.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    static std::string Head() { return "K7Save.V003DATA:"; }

    struct FreshEngine {
        FreshEngine() { engine::ResetEngine(); }
    } freshEngine_;
    SaveServiceFake service;
    engine::FrameDriver driver;
    std::shared_ptr<Ridgefell::SaveCoreSqlite> sqliteStore;
    engine::Handle<WebRequest> web;
    engine::Handle<Ridgefell::SaveFileProcesser> processer;
    std::string legacyBefore;
};

}  // namespace cloud_testing
