/*
 * Drives scene loads through SceneLoader and checks what reaches the callbacks, the log and the
 * scene manager. The fixture writes two scenes, and its helper records each callback as a journal
 * string. The loader keeps one set of callbacks for all loads, so a later call also takes over
 * loads that are still running. Loads finish while frames step, whereas events fired by hand are
 * handled within the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/scene/SceneEvents.h"
#include "startup/loaders/AssetUtility.h"
#include "startup/loaders/SceneLoader.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace {

using Ridgefell::AssetUtility;
using Ridgefell::SceneLoader;

class SceneLoaderTest : public loaders_testing::LoadersTest {
protected:
    SceneLoaderTest() {
        // Each scene holds one named object, so finding that object shows that the scene's
        // contents were built and not just its name registered.
        WriteAsset(kTrail, R"({"$type": "Scene", "objects": [{"name": "TrailHead"}]})");
        WriteAsset(kLift, R"({"$type": "Scene", "objects": [{"name": "LiftStation"}]})");
    }
    void Load(const std::string& path) {
        SceneLoader::LoadScene(
            path, [this](std::string scene) { journal.push_back("ok:" + scene); },
            [this](std::string scene, float progress) {
                // Progress becomes a whole percentage with the fraction cut off: 1.0 gives "100"
                // and 0.5 gives "50".
                journal.push_back("progress:" + scene + ":" + std::to_string(static_cast<int>(progress * 100)));
            },
            [this](std::string scene, std::string) { journal.push_back("fail:" + scene); });
    }

    const std::string kTrail = AssetUtility::GetSceneAsset("Trail");
    const std::string kLift = AssetUtility::GetSceneAsset("Lift");
    std::vector<std::string> journal;
};

TEST_F(SceneLoaderTest, ALoadedSceneIsReportedAfterItsObjectsExist) {
    const engine::LogCapture log;
    Load(kTrail);
    // The request itself reports nothing; both entries below come from the two steps.
    EXPECT_TRUE(journal.empty());
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"progress:" + kTrail + ":100", "ok:" + kTrail}));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Trail"));
    EXPECT_TRUE(engine::SceneObject::Find("TrailHead"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Load scene '" + kTrail + "' OK."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Load scene '" + kTrail + "' update, progress '100.00 %'."));
}

TEST_F(SceneLoaderTest, AMissingSceneFailsWithItsMessageLogged) {
    const engine::LogCapture log;
    const std::string missing = AssetUtility::GetSceneAsset("Missing");
    Load(missing);
    Step(2);
    EXPECT_EQ(journal, std::vector<std::string>{"fail:" + missing});
    // The expected text stops at the quote that opens the message, so the wording of the failure
    // can change without breaking this test.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load scene '" + missing + "' failure, error message '"));
}

TEST_F(SceneLoaderTest, TheLastCallsCallbacksServeEveryLoad) {
    Load(kTrail);
    std::vector<std::string> later;
    // The null progress and failure callbacks replace the journal's as well, so Trail leaves no
    // progress entry there. The lambda refers to the local list, which must outlive the step
    // below.
    SceneLoader::LoadScene(kLift, [&later](std::string scene) { later.push_back(scene); }, nullptr, nullptr);
    Step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(later, (std::vector<std::string>{kTrail, kLift}));
}

TEST_F(SceneLoaderTest, EventsOfOtherRequestersAndDependencyAssetsOnlyLog) {
    Load(kTrail);
    const engine::LogCapture log;
    // Trail is still loading, as no frame has run, so the journal's callbacks are in place and
    // would show an event that wrongly got through.
    framework::LoadSceneSuccessEventArgs other;
    other.SceneAssetName = kLift;
    other.UserData = framework::UserData("someone else");
    Ridgefell::GameEntry::Event()->FireNow(other);
    framework::LoadSceneDependencyAssetEventArgs dependency;
    dependency.SceneAssetName = kTrail;
    dependency.DependencyAssetName = "Assets/_Project_Assets/Materials/Dirt.mat";
    dependency.LoadedCount = 1;
    dependency.TotalCount = 2;
    // This event carries the loader's own sender, so it is accepted as the loader's, yet it leads
    // to a log line and to no callback.
    dependency.UserData = framework::UserData(SceneLoader::s_Sender);
    Ridgefell::GameEntry::Event()->FireNow(dependency);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Load scene '" + kTrail + "' dependency asset 'Assets/_Project_Assets/Materials/Dirt.mat', "
                                                       "count '1/2'."));
}

TEST_F(SceneLoaderTest, UnloadScenesUnloadsEveryLoadedScene) {
    Load(kTrail);
    Load(kLift);
    Step(2);
    // Without two loaded scenes here the empty list below would prove nothing.
    ASSERT_EQ(Ridgefell::GameEntry::Scene()->GetLoadedSceneAssetNames().size(), 2u);
    SceneLoader::UnloadScenes();
    // No step comes between the unload and these checks, so the scenes must be gone when the call
    // returns.
    EXPECT_TRUE(Ridgefell::GameEntry::Scene()->GetLoadedSceneAssetNames().empty());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Trail"));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Lift"));
}

}  // namespace
