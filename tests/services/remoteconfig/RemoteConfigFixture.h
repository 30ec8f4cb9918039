#pragma once
// A fresh process for the remote configuration: the save folder, a fresh engine stepped by a
// manual-clock frame driver, the simulated service reset, and a loopback server that plays the
// remote-configuration server with the values the test gives it.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/Deliveries.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/remoteconfig/AppServer.h"
#include "services/remoteconfig/CloudServicesSDK.h"
#include "services/remoteconfig/RemoteConfigHelper.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/services/ServicesFixture.h"

class RemoteConfigTest : public ServicesTest {
public:
    void SetUp() override {
        ServicesTest::SetUp();
        StartProcess(false);
        server.Routes().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard guard(serverLock);
            response.status = serverStatus;
            response.set_content(serverBody, "application/json");
        });
        server.Start();
    }
    void TearDown() override {
        FreshProcess();
        ServicesTest::TearDown();
    }

    // A new run of the game on the same save folder, inside the editor or on a device.
    void StartProcess(bool inEditor) {
        FreshProcess();
        engine::ApplicationInfo info = engine::Application::Info();
        info.version = "1.2.3";
        info.isEditor = inEditor;
        engine::Application::Configure(info);
        driver.emplace();
    }
    static void FreshProcess() {
        engine::ResetEngine();
        sdk::Deliveries::Clear();
        sdk::RemoteConfigService::Instance().Reset();
        sdk::CrashReporter::Reset();
        Demo1::Runtime::CloudServicesSDK::Instance().Reset();
        Demo1::Runtime::AppServer::Instance().Reset();
        Demo1::Runtime::RemoteConfigHelper::RemoteResourceVersion = 0;
    }

    void ServeBody(std::string body, int status = 200) {
        const std::lock_guard guard(serverLock);
        serverBody = std::move(body);
        serverStatus = status;
    }
    void ServeValues(const std::map<std::string, std::string>& values, int status = 200) {
        ServeBody(nlohmann::json(values).dump(), status);
    }
    void PointServiceAtServer() { sdk::RemoteConfigService::Instance().serverUrl = server.Url("/config"); }

    // Steps frames of `step` seconds until `done` holds, giving the loopback server real time.
    bool StepUntil(const std::function<bool()>& done, float step = 0.05f, int frameLimit = 400) {
        for (int i = 0; i < frameLimit && !done(); ++i) {
            driver->Step(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    static Demo1::Runtime::AppServer& App() { return Demo1::Runtime::AppServer::Instance(); }
    static Demo1::Runtime::CloudServicesSDK& Cloud() { return Demo1::Runtime::CloudServicesSDK::Instance(); }
    static sdk::RemoteConfigService& Service() { return sdk::RemoteConfigService::Instance(); }

    std::optional<engine::FrameDriver> driver;
    web_testing::LoopbackServer server;
    std::mutex serverLock;
    std::string serverBody = "{}";
    int serverStatus = 200;
};
