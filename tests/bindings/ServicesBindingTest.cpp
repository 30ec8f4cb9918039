// The services in scripts: the main-thread queues with script actions.

#include "BindingFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "services/queues/MessageManager.h"
#include "services/remoteconfig/AppServer.h"

namespace {

class ServicesBinding : public bindings_testing::BindingFixture {
protected:
    ServicesBinding() {
        env.RegisterAction<>();
        env.RegisterAction<const std::string&>();
        engine::SceneObject::Create("Queues")->AddComponent<Vostra::MessageManager>();
        env.Eval("var V = native.Vostra, M = V.MessageManager;", "setup");
    }
    ~ServicesBinding() override {
        Demo1::Runtime::AppServer::Instance().Reset();
        engine::ResetEngine();
    }

    struct FreshEngine {
        FreshEngine() { engine::ResetEngine(); }
    } fresh;
    engine::FrameDriver driver;
};

TEST_F(ServicesBinding, ScriptActionsRunOnePerFrameFromTheQueues) {
    ExpectTexts({
        {"[M.totalQueueCount, M.updateQueue, M.fixedUpdateQueue, M.lateUpdateQueue].join()", "3,0,1,2"},
        {"var calls = []; var q = M.instance;"
         "q.AddActionToQueue(() => calls.push('a'), M.updateQueue);"
         "q.AddActionToQueueWithDelayCycle(() => calls.push('c'), M.updateQueue, 1);"
         "q.AddActionToQueue(() => calls.push('b'), M.updateQueue);"
         "q.AddActionToQueueWithDelay(() => calls.push('d'), M.lateUpdateQueue, 0.5);"
         "calls.join()",
         ""},
    });
    driver.Step(0.01f);
    EXPECT_EQ(EvalAs<std::string>("calls.join()"), "a");
    driver.Step(0.01f);
    driver.Step(0.01f);
    EXPECT_EQ(EvalAs<std::string>("calls.join()"), "a,b");  // the cycle went round behind "b"
    driver.Step(0.6f);
    EXPECT_EQ(EvalAs<std::string>("calls.join()"), "a,b,c,d");
}

TEST_F(ServicesBinding, RemoteValuesInEditorLocalMode) {
    engine::ApplicationInfo info = engine::Application::Info();
    info.version = "2.0.1";
    info.isEditor = true;
    engine::Application::Configure(info);
    env.Eval("var D = native.Demo1.Runtime;", "setup");
    ExpectTexts({
        {"D.RemoteConfigHelper.GetResourceJsonKey() + ' ' + D.RemoteConfigHelper.GetRulesJsonKey(5)",
         "ResourceKey_2z0z1 RulesKey_2z0z1_5"},
        {"var server = D.AppServer.Instance(); server.Init(true); String(server.IsLoaded)", "true"},
        {"var answer = 'unset'; server.GetValue('TD_SDK_Enable', v => answer = v); JSON.stringify(answer)", "\"\""},
        {"var r = new D.RemoteResourceConfig(); r.ResourceVersion = 3; r.ToJson()", "{\"ResourceVersion\":3}"},
    });
}

}  // namespace
