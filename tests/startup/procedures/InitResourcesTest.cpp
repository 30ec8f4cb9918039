// The resource check reads the resource version through the remote-configuration facade over the
// simulated service and a loopback server: a value that never comes, or is not a record, must
// not keep the player on the loading screen.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/SceneObject.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/framework/setting/SettingComponent.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureEmpty.h"
#include "startup/procedures/ProcedureInitResources.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

namespace {

const std::string kInitResources = "Ridgefell::ProcedureInitResources";
const std::string kLaunchTsEnv = "Ridgefell::ProcedureLaunchTsEnv";

class InitResourcesTest : public RemoteConfigTest {
protected:
    // A fresh run with the framework components the check uses, the service pointed at the
    // loopback server; the test starts remote configuration as the launcher does.
    void StartGame() {
        StartProcess(false);
        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::EventComponent>();
        framework->AddComponent<framework::SettingComponent>();
        framework->AddComponent<framework::WebRequestComponent>();
        framework->AddComponent<framework::ResourceComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        driver->Step(1.0f / 60);  // the entry component starts
        PointServiceAtServer();
    }

    // Starts the check on a machine of its own and runs frames of 1/60 s until it hands over,
    // giving the loopback server real time; the number of frames it took (-1: never).
    int FramesUntilHandOver(int limit) {
        framework::ProcedureMachine machine;
        machine.AddState(kInitResources, std::make_unique<Ridgefell::ProcedureInitResources>());
        machine.AddState(kLaunchTsEnv, std::make_unique<ProcedureEmpty>());
        machine.AddState("Ridgefell::ProcedureUpdateResources", std::make_unique<ProcedureEmpty>());
        machine.Start(kInitResources);
        for (int frame = 1; frame <= limit; ++frame) {
            driver->Step(1.0f / 60);
            machine.Update(1.0f / 60, 1.0f / 60);
            if (machine.CurrentProcedureName() == kLaunchTsEnv) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return -1;
    }
};

TEST_F(InitResourcesTest, AFetchThatNeverEndsHandsOverAfterTheFacadesWait) {
    StartGame();
    App().valueWaitSeconds = 1.5f;
    Service().answerDelaySeconds = 600.0;
    App().Init(false);
    const int frames = FramesUntilHandOver(1000);
    EXPECT_GE(frames, 89);
    EXPECT_LE(frames, 92);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has not loaded within 1.5 s"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "读取资源配置失败 key = ResourceKey_1z2z3"));
}

TEST_F(InitResourcesTest, TheFetchedValueIsReadAsTheResourceRecord) {
    struct Case {
        const char* value;
        engine::LogLevel level;
        const char* logged;
    };
    const char* const noRecord = "读取资源配置失败 key = ResourceKey_1z2z3";
    for (const Case& served : {Case{"", engine::LogLevel::Error, noRecord},
                               Case{"not a record", engine::LogLevel::Error, noRecord},
                               Case{"[1, 2]", engine::LogLevel::Error, noRecord},
                               Case{R"({"ResourceVersion": "seven"})", engine::LogLevel::Error, noRecord},
                               // A record: the check goes on to the local version list, absent here.
                               Case{R"({"ResourceVersion": 7})", engine::LogLevel::Info, "读取版本AB信息失败"}}) {
        SCOPED_TRACE(served.value);
        ServeValues({{"ResourceKey_1z2z3", served.value}});
        StartGame();
        App().Init(false);
        log.Clear();
        EXPECT_GT(FramesUntilHandOver(400), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fetch completed successfully!"));
        EXPECT_TRUE(log.Contains(served.level, served.logged));
    }
}

}  // namespace
