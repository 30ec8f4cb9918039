/*
 * Gives the sign-in tests a fresh engine, reset singletons and a component that trusts the run's
 * own certificate. A test starts a server, aims the component at it with UseServer, passes
 * Record's callback to a login and calls StepUntil until the outcomes arrive. SetUp and TearDown
 * both reset the static sign-in state, so nothing passes from one test to the next.
 */
#pragma once
// The sign-in component on a scene object over a loopback https login server whose certificate
// is made for the run, and frames stepped until the replies land.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/GoogleSignInBridge.h"
#include "platform/sdk/SocialLoginSdk.h"
#include "services/signin/GoogleLogin.h"
#include "services/signin/GuestLogin.h"
#include "services/signin/LoginSDK.h"
#include "services/signin/ThirdOAuthControl.h"
#include "tests/platform/web/LoopbackServer.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/TestKeys.h"

class SignInTest : public ServicesTest {
protected:
    // One call of a login callback, kept so that a test can count the calls as well as read them.
    // The response is null for a failed login.
    struct Outcome {
        bool success = false;
        std::shared_ptr<LoginSDK::LoginResponse> response;
        std::string text;
    };

    void SetUp() override {
        ServicesTest::SetUp();
        // The engine and the singletons are reset before the component is created, so that it
        // starts in an empty scene.
        engine::ResetEngine();
        LoginSDK::GuestLogin::Reset();
        LoginSDK::GoogleLogin::Reset();
        Ridgefell::ThirdOAuthOperation::Reset();
        sdk::GoogleSignInBridge::Reset();
        sdk::SocialLoginSdk::Reset();
        // The folder has to exist before the certificate is written into it.
        std::filesystem::create_directories(folder.File("tls"));
        certificate = services_testing::WriteSelfSignedCertificate(folder.File("tls"));
        login = engine::SceneObject::Create("LoginSDK")->AddComponent<LoginSDK::LoginSDK>();
        // The server presents this same certificate. A test that clears this field falls back to
        // the system's authorities and the connection is refused.
        login->trustedCertificates = certificate;
    }
    void TearDown() override {
        engine::ResetEngine();
        LoginSDK::GuestLogin::Reset();
        LoginSDK::GoogleLogin::Reset();
        Ridgefell::ThirdOAuthOperation::Reset();
        ServicesTest::TearDown();
    }

    std::unique_ptr<web_testing::LoopbackServer> StartServer() {
        auto server = std::make_unique<web_testing::LoopbackServer>(certificate, folder.File("tls/key.pem"));
        return server;
    }
    void UseServer(const web_testing::LoopbackServer& server) {
        const std::string url = server.Url("");
        login->host = url;
        login->loginUrl = "/login";
    }

    // The callback keeps a reference to the vector, which must therefore outlive every login that
    // was given it.
    LoginSDK::LoginCallback Record(std::vector<Outcome>& into) {
        return [&into](bool success, std::shared_ptr<LoginSDK::LoginResponse> response, std::string text) {
            into.push_back({success, std::move(response), std::move(text)});
        };
    }

    // Frames until `count` outcomes arrived (a few seconds at most).
    void StepUntil(const std::vector<Outcome>& outcomes, std::size_t count = 1) {
        // At most 500 rounds with a 10 ms sleep each, so about five seconds. The sleep gives the
        // server's thread real time to answer. Running out is not reported here, so callers check
        // the number of outcomes themselves.
        for (int i = 0; i < 500 && outcomes.size() < count; ++i) {
            driver.Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Searches the messages of every level, not just errors.
    bool NeverLogged(const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(text) != std::string::npos) return false;
        return true;
    }

    std::string certificate;
    engine::Handle<LoginSDK::LoginSDK> login;
    engine::FrameDriver driver;
};
