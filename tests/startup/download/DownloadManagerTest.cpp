/*
 * Drives the download manager from the check of the remote version list to the end of an update,
 * with version 1 installed and version 2 on the test bed's server. Check has to succeed before
 * resources are updated, since the check is what finds the packs to download. Damaged or failed
 * downloads are arranged just before the step they should hit. The results are read from the
 * callbacks, the progress listener, the loading screen and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/setting/SettingComponent.h"
#include "startup/download/DownloadManager.h"
#include "startup/download/LoadPanel.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"
#include "tests/platform/framework/resource/ResourceFixture.h"

using namespace resource_testing;
namespace fs = std::filesystem;

namespace {

const std::string kBundle = "Assets/_Project_Assets/Scripts/bundle.txt";
const std::string kTrack = "Assets/_Project_Assets/Prefabs/Track.prefab";

// Builds two packs, each in a group of its own, so that a test can update one and leave the other.
// The mark is part of both assets' contents, so version 2 differs from version 1 in both packs.
// The 3000 extra characters make the Park pack much the larger of the two.
std::vector<PackSpec> Version(const std::string& mark) {
    return {{"Base/Scripts", {"base"}, {{kBundle, AssetText("TextAsset", "bundle " + mark)}}},
            {"Park/Prefabs", {"park"}, {{kTrack, AssetText("Prefab", std::string(3000, 't') + mark)}}}};
}

// A launch scene's download manager and loading screen over the resource test bed, with version
// 1 installed and version 2 on the update server.
class DownloadManagerTest : public ResourceTest {
protected:
    DownloadManagerTest() {
        InstallIntoReadWrite(Build(1, Version("v1")));
        // The build is kept as a member because its list's lengths and hash codes are needed for
        // the version information below.
        update = Build(2, Version("v2"));
        Serve(update);
        engine::SceneObject::Find("GameFramework")->AddComponent<framework::SettingComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        manager = engine::SceneObject::Create("DownloadManager")->AddComponent<Ridgefell::DownloadManager>();
        auto screen = engine::SceneObject::Create("LoadPanel");
        panel = screen->AddComponent<Ridgefell::LoadPanel>();
        // The text and image objects of the loading screen. They are created before the first
        // frame runs, so that the screen finds them when it starts.
        for (const char* path : {"FrontPanel/DownloadProgress/DownloadSize", "FrontPanel/DownloadProgress/DownloadFill",
                                 "FrontPanel/ErrorTip/ErrorTitle", "FrontPanel/ErrorTip/ErrorDes",
                                 "FrontPanel/ErrorTip/Return_btn/Return_txt", "FrontPanel/VersionText"})
            AddPath(*screen, path);
        RunFrames(1);  // the entry component and the screen start
        resource->CheckResources(nullptr, true);
        // Describes version 2's list exactly as it was built, so that the downloaded list matches
        // the announced lengths and hash codes.
        auto info = std::make_shared<Ridgefell::VersionInfo>();
        info->InternalResourceVersion = 2;
        info->VersionListLength = update.versionListLength;
        info->VersionListHashCode = update.versionListHashCode;
        info->VersionListCompressedLength = update.versionListCompressedLength;
        info->VersionListCompressedHashCode = update.versionListCompressedHashCode;
        manager->SetUpdateInfo(info);
        // Listeners that stay for the whole test: every progress fraction is stored in order and
        // failures are counted. The middle one, given as nullptr, is not needed here.
        manager->AddAction([this](float fraction, std::string) { progress.push_back(fraction); }, nullptr,
                           [this] { ++failures; });
    }
    ~DownloadManagerTest() override { engine::Log::SetEcho(true); }

    // Creates the objects along a path and reuses those already there, so paths with a common
    // start share their parents. For "FrontPanel/VersionText" the first round takes characters 0
    // to 9 and moves start to 11. In the second no slash is left, so end becomes the path's
    // length, 22, and start becomes 23, which ends the loop.
    static void AddPath(engine::SceneObject& root, const std::string& path) {
        engine::Transform* parent = &root.transform();
        std::size_t start = 0;
        while (start < path.size()) {
            const auto end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            engine::Transform* child = parent->Find(name);
            if (!child) {
                auto object = engine::SceneObject::Create(name);
                object->transform().SetParent(parent);
                child = &object->transform();
            }
            parent = child;
            start = end + 1;
        }
    }

    // Returns false if the check's callback has not come by the time RunUntil gives up, so tests
    // assert on it before going on.
    bool Check() {
        bool checked = false;
        manager->CheckRemoteResources([&] { checked = true; });
        return RunUntil([&] { return checked; });
    }

    BuildOutput update;
    engine::Handle<Ridgefell::DownloadManager> manager;
    engine::Handle<Ridgefell::LoadPanel> panel;
    std::vector<float> progress;
    int failures = 0;
    engine::LogCapture log;
};

TEST_F(DownloadManagerTest, AGroupUpdateReportsItsBytesAndCompletesOnce) {
    ASSERT_TRUE(Check());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Runtime ----------------> Update version list from '"));
    // The procedure passes the live group; the bytes are those the remote check found missing.
    const auto group = resource->GetResourceGroup("base");
    const auto latest = resource->GetTempResourceGroup("base");
    ASSERT_TRUE(latest);
    // The bytes still to fetch are the group's compressed size less what is already there. The
    // next line makes sure this is not 0, since an update with nothing to download would prove
    // little.
    const std::int64_t bytes = latest->TotalCompressedLength() - latest->ReadyCompressedLength();
    ASSERT_GT(bytes, 0);
    int completions = 0;
    manager->UpdateResources(group, [&] { ++completions; }, nullptr);
    manager->Init();
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    // Further frames, so that a completion reported a second time would be counted.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->UpdateTotalCompressedLength(), bytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Version 2 changes the Park pack too, yet only the pack of the requested group may be listed.
    ASSERT_EQ(manager->UpdateLengths().size(), 1u);
    EXPECT_EQ(manager->UpdateLengths()[0].Name, "Base/Scripts");
    // The screen's bar is full and its line shows the bytes.
    EXPECT_TRUE(panel->isInit());
    EXPECT_FLOAT_EQ(panel->FillAmount(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loading: download 100% " + std::to_string(bytes) + " Bytes/"));

    // The run's check is done: a second one answers at once, without a download.
    const int listRequests = Requests("ResourceVersion.");
    bool again = false;
    manager->CheckRemoteResources([&] { again = true; });
    // No frame has run since the call, so the callback must have been called before
    // CheckRemoteResources returned.
    EXPECT_TRUE(again);
    EXPECT_EQ(Requests("ResourceVersion."), listRequests);
}

TEST_F(DownloadManagerTest, ARestartedDownloadFallsBackAndAllCompleteMarksTheDownload) {
    ASSERT_TRUE(Check());
    // Only the next Park download is damaged, so the retry gets a sound pack and the update can
    // still complete.
    DamageNext("Park/", 1);
    bool done = false;
    manager->UpdateResources(nullptr, [&] { done = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Park/Prefabs' ResourceUpdateStart."));
    // With std::greater, adjacent_find looks for the first value that is larger than the one after
    // it, such as 0.6 followed by 0.2. Finding none would mean that the bytes of the damaged
    // download were never taken back.
    EXPECT_NE(std::adjacent_find(progress.begin(), progress.end(), std::greater<float>()), progress.end())
        << "the progress never fell back";
    // A download that succeeds on a retry must not reach the failure listeners.
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Ridgefell::GameEntry::Setting()->GetBool(Ridgefell::ProcedureConst::DownloadCompleteKey, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RemoveEvent"));
}

TEST_F(DownloadManagerTest, ADownloadThatKeepsFailingReachesTheFailureListeners) {
    ASSERT_TRUE(Check());
    // Damages enough downloads in a row to outlast the retries, so that the update gives up.
    DamageNext("Park/", 10);
    // This callback and the fixture's failure listener add to the same counter, so the 1 expected
    // below means that just one of them had been called by then.
    manager->UpdateResources(resource->GetResourceGroup("park"), nullptr, [this] { ++failures; });
    manager->Init();
    ASSERT_TRUE(RunUntil([&] { return failures > 0; }));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update resource 'Park/Prefabs' failure from '"));
    // The screen must show its error tip as well, with a title, a description and a button label.
    EXPECT_EQ(panel->TipTitleText(), "Prompt1");
    EXPECT_EQ(panel->TipDesText(), "SceneFailTitle");
    EXPECT_EQ(panel->TipNoBtnLabText(), "Confirm");
}

TEST_F(DownloadManagerTest, AVersionListThatCannotBeDownloadedIsAFailureNotAWait) {
    FailNext("ResourceVersion.", 10);
    bool checked = false;
    manager->CheckRemoteResources([&] { checked = true; });
    // Waits on the counter fed by the fixture's failure listener, because the check's own callback
    // is not called when the list cannot be fetched.
    ASSERT_TRUE(RunUntil([&] { return failures > 0; }));
    EXPECT_FALSE(checked);
    EXPECT_FALSE(manager->isResourcesChecked());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "failure, error message is '"));
}

TEST_F(DownloadManagerTest, WithoutVersionInformationNothingIsChecked) {
    // Takes away the version information that the fixture's constructor had set.
    manager->SetUpdateInfo(nullptr);
    bool checked = false;
    manager->CheckRemoteResources([&] { checked = true; });
    // Gives a late callback or request a few frames to appear before the checks that there was
    // none.
    RunFrames(3);
    EXPECT_FALSE(checked);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未设置更新信息"));
    EXPECT_EQ(Requests("ResourceVersion."), 0);
}

}  // namespace
