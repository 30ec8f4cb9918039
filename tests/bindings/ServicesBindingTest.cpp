// The services in scripts: the main-thread queues with script actions, the services' singletons
// and events held by reference, and the plain records.

#include "BindingFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/Deliveries.h"
#include "platform/sdk/NotificationSdk.h"
#include "platform/sdk/ProductAnalyticsSdk.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/TrackingSDK.h"
#include "services/device/AppInfo.h"
#include "services/notifications/AndroidNotificationSender.h"
#include "services/queues/MessageManager.h"
#include "services/remoteconfig/AppServer.h"
#include "services/remoteconfig/CloudServicesSDK.h"
#include "tests/support/TempFolder.h"

namespace {

// Drives the application's services from scripts and from native code in turn, to show that both
// sides work on the same objects. The fixture configures a fresh engine, registers the callback
// shapes and creates the message queues. Tests then pass script functions to queues, events and
// trackers, step frames where delivery is deferred, and read the results as text. The services are
// process-wide singletons, so the destructor resets them for the next test.
class ServicesBinding : public bindings_testing::BindingFixture {
protected:
    ServicesBinding() {
        // One registration per parameter list of the script functions used below: none for queued
        // and before-track actions, a bool for the end of loading, one text for a fetched value,
        // two texts for a key with its new value. A test with another callback shape has to
        // register it too.
        env.RegisterAction<>();
        env.RegisterAction<bool>();
        env.RegisterAction<const std::string&>();
        env.RegisterAction<std::string, std::string>();
        engine::SceneObject::Create("Queues")->AddComponent<Vostra::MessageManager>();
        env.Eval("var V = native.Vostra, M = V.MessageManager, D = native.Demo1.Runtime, R = native.Ridgefell;",
                 "setup");
    }
    // This body runs before the members and the base fixture are destroyed, so the services are
    // reset while the script environment and the temporary folder still exist. The engine goes
    // last, after the services and the settings store.
    ~ServicesBinding() override {
        Demo1::Runtime::AppServer::Instance().Reset();
        Demo1::Runtime::CloudServicesSDK::Instance().Reset();
        Demo1::Runtime::TrackingSDK::Instance().Reset();
        Demo1::Runtime::AppInfo::Reset();
        Ridgefell::AndroidNotificationSender::Reset();
        sdk::NotificationSdk::Reset();
        sdk::ProductAnalyticsSdk::Reset();
        sdk::RemoteConfigService::Instance().Reset();
        sdk::Deliveries::Clear();
        engine::SettingsStore::CloseShared();
        engine::ResetEngine();
    }

    // A fresh engine on a fresh persistent-data folder, on a device.
    struct FreshEngine {
        explicit FreshEngine(const testing_support::TempFolder& folder) {
            // The engine is reset and the shared settings closed before the new path is
            // configured, so nothing opened on an earlier test's folder is carried over.
            engine::ResetEngine();
            engine::SettingsStore::CloseShared();
            engine::ApplicationInfo info;
            info.persistentDataPath = folder.File("persistent");
            engine::Application::Configure(info);
            sdk::RemoteConfigService::Instance().Reset();
        }
    };
    testing_support::TempFolder folder;
    // Must stay below folder, whose path its constructor reads, since members are initialised in
    // declaration order. The fixture's constructor body runs after both, so the queue object is
    // created in the already reset engine.
    FreshEngine fresh{folder};
    engine::FrameDriver driver;
};

TEST_F(ServicesBinding, ScriptActionsRunOnePerFrameFromTheQueues) {
    // The second row ends in an empty text: adding an action runs nothing at once, not even one
    // without a delay. Three actions go to the update queue in the order a, c, b, and d waits in
    // the late-update queue.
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
    // The first of these two frames reaches c, which still has one cycle to wait and goes back
    // behind b, and the second runs b.
    driver.Step(0.01f);
    driver.Step(0.01f);
    EXPECT_EQ(EvalAs<std::string>("calls.join()"), "a,b");  // the cycle went round behind "b"
    // This step alone exceeds the 0.5 seconds of d, while the three before it add up to only 0.03.
    // Both queues run an action in this frame, the update queue's c ahead of the late-update
    // queue's d.
    driver.Step(0.6f);
    EXPECT_EQ(EvalAs<std::string>("calls.join()"), "a,b,c,d");
}

TEST_F(ServicesBinding, RemoteValuesInEditorLocalMode) {
    // A copy of the current settings, so the persistent-data path from the fixture stays when only
    // the version and the editor flag change.
    engine::ApplicationInfo info = engine::Application::Info();
    info.version = "2.0.1";
    info.isEditor = true;
    engine::Application::Configure(info);
    env.Eval("var D = native.Demo1.Runtime;", "setup");
    // The dots of the version become 'z' in the keys, so 2.0.1 gives 2z0z1, and the rules key adds
    // its number at the end. Init(true) has loaded by the time it returns, with no frame stepped.
    // Stringifying the answer tells an empty text from the initial 'unset', which would show if
    // the callback had not run.
    ExpectTexts({
        {"D.RemoteConfigHelper.GetResourceJsonKey() + ' ' + D.RemoteConfigHelper.GetRulesJsonKey(5)",
         "ResourceKey_2z0z1 RulesKey_2z0z1_5"},
        {"var server = D.AppServer.Instance(); server.Init(true); String(server.IsLoaded)", "true"},
        {"var answer = 'unset'; server.GetValue('TD_SDK_Enable', v => answer = v); JSON.stringify(answer)", "\"\""},
        {"var r = new D.RemoteResourceConfig(); r.ResourceVersion = 3; r.ToJson()", "{\"ResourceVersion\":3}"},
    });
}

// A script's listeners land on the services' own events: the fetch's end and a real-time
// update raised natively reach them, and the script reads the very objects' state.
TEST_F(ServicesBinding, ScriptListenersHearTheRemoteConfigurationEvents) {
    // The report for the next fetch is set before Init(false) starts it. The listeners are added
    // before Init as well, and the empty text afterwards shows that the end of the fetch is not
    // announced inside the call.
    sdk::RemoteConfigService::Instance().nextFetch = sdk::FetchReport{};
    ExpectTexts({
        {"var heard = []; var cloud = D.CloudServicesSDK.Instance(), server = D.AppServer.Instance();"
         "cloud.OnRemoteConfigLoaded.AddListener(ok => heard.push('loaded ' + ok));"
         "cloud.OnRemoteConfigUpdated.AddListener((k, v) => heard.push('cloud ' + k + '=' + v));"
         "server.OnRemoteConfigUpdated.AddListener((k, v) => heard.push('server ' + k + '=' + v));"
         "server.Init(false); heard.join()",
         ""},
    });
    // Stops as soon as the server has loaded, and gives up after five frames so that a fetch that
    // never ends fails the checks below instead of hanging.
    for (int frame = 0; frame < 5 && !Demo1::Runtime::AppServer::Instance().IsLoaded; ++frame) driver.Step(0.1f);
    ExpectTexts({
        {"heard.join()", "loaded true"},
        {"[cloud.IsInitialized, server.IsLoaded, D.AppServer.Instance().IsLoaded].join()", "true,true,true"},
    });
    // One native update reaches both listeners, the cloud service's before the server's, and the
    // value arrives as the text 'false', not as a boolean.
    sdk::RemoteConfigService::Instance().PushUpdate({{"TD_SDK_Enable", "false"}});
    for (int frame = 0; frame < 5; ++frame) driver.Step(0.1f);
    EXPECT_EQ(EvalAs<std::string>("heard.join()"), "loaded true,cloud TD_SDK_Enable=false,server TD_SDK_Enable=false");
    // A listener the script removes is gone again.
    EXPECT_EQ(EvalAs<std::string>("var id = cloud.OnRemoteConfigLoaded.AddListener(() => heard.push('again'));"
                                  "cloud.OnRemoteConfigLoaded.RemoveListener(id); String(cloud.OnRemoteConfigLoaded.listenerCount)"),
              "2");  // the script's and the facade's load handler
}

// What a script sets on the singletons is what the native side reads, and the reverse.
TEST_F(ServicesBinding, ScriptsHoldTheSingletonsThemselves) {
    // The counter lives in the script and the action is added once. The native Track call below
    // raises it to 1 and the script's own call to 2, which proves that both go through one
    // instance.
    ExpectTexts({
        {"var tracked = 0; D.TrackingSDK.Instance().AddBeforeTrackAction(() => tracked++);"
         "D.AppInfo.Instance().ResourcesVersion = 7; D.AppInfo.Instance().ResourcesVersion",
         "7"},
    });
    EXPECT_EQ(Demo1::Runtime::AppInfo::Instance().ResourcesVersion, 7);
    Demo1::Runtime::TrackingSDK::Instance().Track("ride");
    Demo1::Runtime::AppInfo::Instance().Channel = "spring";
    ExpectTexts({
        {"D.TrackingSDK.Instance().Track('ride'); String(tracked)", "2"},
        {"D.AppInfo.Instance().Channel", "spring"},
    });
}

TEST_F(ServicesBinding, PlainRecordsAndTokensCrossAsValues) {
    // An interval that was not set reads as null, and the null receipts still write an empty list.
    // The last row also pins the namespace: AttributionIds is found under Ridgefell and not under
    // Demo1.Runtime.
    ExpectTexts({
        // A notification described by the script is sent with its own fields.
        {"var n = new R.NotificationInfo(); n.title = 'Trail open'; n.text = 'Come back';"
         "n.time = new native.engine.DateTime(2031, 5, 6, 7, 8, 9); n.smallIcon = 's'; n.largeIcon = 'l';"
         "n.repeatInterval = native.engine.TimeSpan.FromDays(1);"
         "R.AndroidNotificationSender.SendNotification(n.title, n.text, n.time, n.smallIcon, n.largeIcon,"
         " n.repeatInterval); String(n.repeatInterval.TotalHours())",
         "24"},
        {"String(new R.NotificationInfo().repeatInterval)", "null"},
        {"var r = R.Receipts.FromJson('{\"receipts\":[\"k1\",\"k2\"]}'); r.receipts.join()", "k1,k2"},
        {"R.Receipts.GetNull().ToJson()", "{\"receipts\":[]}"},
        {"R.AttributionIds.GetAttributionId('no such id') + ' ' + typeof D.AttributionIds", "Unknown undefined"},
    });
    const auto scheduled = sdk::NotificationSdk::Scheduled();
    // Asserted rather than expected, because the lines below index the first entry. The same holds
    // for the interval, which is tested before it is dereferenced.
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "Trail open");
    EXPECT_EQ(scheduled[0].smallIcon, "s");
    EXPECT_EQ(scheduled[0].fireTime, engine::DateTime(2031, 5, 6, 7, 8, 9));
    ASSERT_TRUE(scheduled[0].repeatInterval);
    EXPECT_EQ(*scheduled[0].repeatInterval, engine::TimeSpan::FromDays(1));
}

}  // namespace
