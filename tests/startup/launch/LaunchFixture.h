#pragma once
// A launch scene built in code (the framework components the launch procedure reads, the
// entry component, segmentation) over a fresh save folder, and a procedure machine with the
// launch procedure and recording stand-ins for the procedures it hands over to.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "presentation/localization/LocalizationRead.h"
#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/analytics/VoAnalytics.h"
#include "services/segmentation/UserCategoryManager.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/DebugConfig.h"
#include "startup/procedures/ProcedureLaunch.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace launch_testing {

inline const std::string kUnzipBaseFile = "Ridgefell::ProcedureUnzipBaseFile";
inline const std::string kLaunchTsEnv = "Ridgefell::ProcedureLaunchTsEnv";

// Counts how often it was entered.
class EnteredProcedure : public framework::Procedure {
public:
    explicit EnteredProcedure(int& entered) : entered_(entered) {}
    void OnEnter(framework::ProcedureMachine&) override { ++entered_; }

private:
    int& entered_;
};

class LaunchTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::ResetEngine();
        ResetLaunchState();
        Ridgefell::VoAnalytics::SetSink(analytics);
        std::filesystem::create_directories(folder.File("data/game/Resources"));

        auto framework = engine::SceneObject::Create("GameFramework");
        base = framework->AddComponent<framework::BaseComponent>();
        framework->AddComponent<framework::SettingComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        segmentation = engine::SceneObject::Create("Segmentation")->AddComponent<Ridgefell::UserCategoryManager>();
        driver.Step(0.02f);  // the entry component starts

        machine.AddState("Ridgefell::ProcedureLaunch", std::make_unique<Ridgefell::ProcedureLaunch>());
        machine.AddState(kUnzipBaseFile, std::make_unique<EnteredProcedure>(unzipEntered));
        machine.AddState(kLaunchTsEnv, std::make_unique<EnteredProcedure>(tsEnvEntered));
    }
    void TearDown() override {
        machine.Shutdown();
        engine::ResetEngine();
        ResetLaunchState();
        SaveFolderTest::TearDown();
    }

    void WriteABTest(const std::string& json) { WriteText(folder.File("data/game/Resources/ABTestSO.json"), json); }
    void WriteDebugFile(const std::string& json) { WriteText(Persistent("debug_config.txt"), json); }
    void SetVersion(const std::string& version) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.version = version;
        engine::Application::Configure(info);
    }

    // One run of the launch procedure's enter step, on a machine of its own that is shut down
    // afterwards, as one start of the game would run it.
    static void RunLaunch() {
        framework::ProcedureMachine run;
        run.AddState("Ridgefell::ProcedureLaunch", std::make_unique<Ridgefell::ProcedureLaunch>());
        run.Start("Ridgefell::ProcedureLaunch");
    }

    static std::string Setting(const std::string& key) { return Ridgefell::GameEntry::Setting()->GetString(key, "<none>"); }

    static void ResetLaunchState() {
        Ridgefell::DebugConfig::EnableDebugByDebugConfigFile = false;
        Ridgefell::DebugConfig::UseTestAdID = false;
        Ridgefell::DebugConfig::CountryCode.reset();
        Ridgefell::LocalizationRead::languageInEditorStr.clear();
        sdk::SocialNetworkSdk::Reset();
        sdk::DesignEventSdk::Reset();
        auto& queue = Ridgefell::AnalyticsMessageQueue::Instance();
        while (queue.Count() > 0) queue.SendNext();
    }
    // Sends every queued analytics event to the recording sink.
    void SendAnalytics() {
        auto& queue = Ridgefell::AnalyticsMessageQueue::Instance();
        while (queue.Count() > 0) queue.SendNext();
    }

    engine::FrameDriver driver;
    engine::Handle<framework::BaseComponent> base;
    engine::Handle<Ridgefell::UserCategoryManager> segmentation;
    framework::ProcedureMachine machine;
    int unzipEntered = 0;
    int tsEnvEntered = 0;
    std::shared_ptr<Ridgefell::RecordingAnalyticsSink> analytics = std::make_shared<Ridgefell::RecordingAnalyticsSink>();
};

}  // namespace launch_testing
