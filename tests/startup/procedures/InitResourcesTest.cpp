// The resource check's wait for the remote resource configuration: a value that never comes, or
// is not a record, must not keep the player on the loading screen.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/framework/setting/SettingComponent.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureEmpty.h"
#include "startup/procedures/ProcedureInitResources.h"
#include "startup/procedures/RemoteResourceValue.h"
#include "tests/persistence/SaveFolderFixture.h"

namespace {

namespace Remote = Ridgefell::RemoteResourceValue;
const std::string kInitResources = "Ridgefell::ProcedureInitResources";
const std::string kLaunchTsEnv = "Ridgefell::ProcedureLaunchTsEnv";

class InitResourcesTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::ResetEngine();
        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::EventComponent>();
        framework->AddComponent<framework::SettingComponent>();
        framework->AddComponent<framework::WebRequestComponent>();
        framework->AddComponent<framework::ResourceComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        driver.Step(1.0f / 60);  // the entry component starts
    }
    void TearDown() override {
        Remote::SetReader(nullptr);
        engine::ResetEngine();
        SaveFolderTest::TearDown();
    }

    // Starts the check on a machine of its own and runs frames of 1/60 s until it hands over;
    // the number of frames it took (-1: never).
    int FramesUntilHandOver(int limit) {
        framework::ProcedureMachine machine;
        machine.AddState(kInitResources, std::make_unique<Ridgefell::ProcedureInitResources>());
        machine.AddState(kLaunchTsEnv, std::make_unique<ProcedureEmpty>());
        machine.AddState("Ridgefell::ProcedureUpdateResources", std::make_unique<ProcedureEmpty>());
        machine.Start(kInitResources);
        for (int frame = 1; frame <= limit; ++frame) {
            driver.Step(1.0f / 60);
            machine.Update(1.0f / 60, 1.0f / 60);
            if (machine.CurrentProcedureName() == kLaunchTsEnv) return frame;
        }
        return -1;
    }

    engine::FrameDriver driver;
};

TEST_F(InitResourcesTest, AValueThatNeverComesEndsTheWaitAfterItsLimit) {
    Remote::Answer late;
    Remote::SetReader([&](const std::string&, Remote::Answer answer) { late = std::move(answer); });
    const int frames = FramesUntilHandOver(1000);
    EXPECT_GE(frames, static_cast<int>(Ridgefell::ProcedureInitResources::kResourceConfigWaitSeconds * 60) - 1);
    EXPECT_LE(frames, static_cast<int>(Ridgefell::ProcedureInitResources::kResourceConfigWaitSeconds * 60) + 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not answer within 10 s"));
    // The answer that comes after all is ignored.
    ASSERT_TRUE(late);
    log.Clear();
    late(R"({"ResourceVersion": 7})");
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty())
        << ::testing::PrintToString(log.Messages(engine::LogLevel::Error));
}

TEST_F(InitResourcesTest, AValueThatIsNoRecordCountsAsNone) {
    for (const char* value : {"", "not a record", "[1, 2]", R"({"ResourceVersion": "seven"})"}) {
        SCOPED_TRACE(value);
        Remote::SetReader([value](const std::string&, const Remote::Answer& answer) { answer(value); });
        log.Clear();
        EXPECT_EQ(FramesUntilHandOver(3), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "读取资源配置失败 key = ResourceKey_1z0z0"));
    }
}

}  // namespace
