/*
 * Runs guest logins against a local https server and checks what reaches the callback, what
 * GuestLogin and the player settings keep, and what is logged. Each test registers its routes,
 * starts the server and points the sign-in component at it. It then collects outcomes in a vector
 * while frames are stepped, because a reply is delivered only as frames run. Some logins go
 * through the component and others straight to the GuestLogin singleton, which follows the host
 * and path set on the component.
 */
#include <gtest/gtest.h>

#include "platform/settings/SettingsStore.h"
#include "tests/services/signin/SignInFixture.h"

using LoginSDK::GuestLogin;

namespace {

// What the server saw of one request. An absent form field reads as empty text, so hasFields is
// needed to tell "no fields were sent" from "fields were sent empty".
struct SeenRequest {
    std::string project, version, platform, pid;
    bool hasFields = false;
};

}  // namespace

TEST_F(SignInTest, AGuestLoginKeepsTheServersDeviceIdTokenAndUidAndSendsTheIdNextTime) {
    auto server = StartServer();
    std::vector<SeenRequest> seen;
    server->Routes().Post("/login", [&](const httplib::Request& request, httplib::Response& reply) {
        seen.push_back({request.get_header_value("G-Project"), request.get_header_value("G-Ver"),
                        request.get_file_value("platform").content, request.get_file_value("pid").content,
                        !request.files.empty()});
        // The four bind numbers must shrink to two bind types below, so a repeated number or one
        // without a bind type must not show up in the list.
        reply.set_content(R"({"code":0,"message":"ok","data":{"v":"3","token":"tok-SECRET","deviceId":"dev-42",)"
                          R"("uid":"u-7","binds":[2,2,9,1]}})",
                          "application/json");
    });
    server->Start();
    UseServer(*server);

    std::vector<Outcome> outcomes;
    login->Login(LoginSDK::LoginType::Guest, Record(outcomes));
    StepUntil(outcomes);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].text, "Guest login successful");
    ASSERT_TRUE(outcomes[0].response);
    EXPECT_EQ(outcomes[0].response->GetUid(), "u-7");
    EXPECT_EQ(outcomes[0].response->GetBinds(),
              (std::vector<LoginSDK::BindType>{LoginSDK::BindType::Facebook, LoginSDK::BindType::Google}));
    EXPECT_EQ(login->GetCurrenToken(), "tok-SECRET");
    EXPECT_EQ(GuestLogin::GetInstance().deviceId, "dev-42");
    EXPECT_EQ(GuestLogin::GetInstance().uid, "u-7");
    EXPECT_EQ(engine::SettingsStore::Player().GetString("GUEST_DEVICE_ID"), "dev-42");

    // The second login adds to the same vector, hence the wait for two outcomes. It runs after the
    // device id was stored, so its request must carry that id.
    login->LoginAsGuest(Record(outcomes));
    StepUntil(outcomes, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].project, "qel");
    EXPECT_EQ(seen[0].version, "1.0.1");
    // Nothing was stored before the first login, so it has no id to send and posts no form fields
    // at all.
    EXPECT_FALSE(seen[0].hasFields);
    EXPECT_EQ(seen[1].platform, "0");
    EXPECT_EQ(seen[1].pid, "dev-42");
    // The reply's body and its token stay out of the log; its status and code are there.
    EXPECT_TRUE(NeverLogged("tok-SECRET"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Guest login reply: status 200"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Guest login reply: code 0"));
}

// Each case is a different way to fail: a refusal with the server's own message, an HTTP error
// status, a body that is not JSON, and JSON whose uid is a number instead of text. The refusal
// also carries a deviceId, which must not be stored because its code is not 0.
TEST_F(SignInTest, FailedGuestLoginsEndInOneCallbackWithTheirResultTextAndStoreNothing) {
    struct Case {
        std::string path;
        int status;
        std::string body;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"/refused", 200, R"({"code":3,"message":"banned","data":{"deviceId":"dev-9"}})", "banned"},
        {"/broken", 500, "oops", "Login request failed with status 500"},
        {"/garbage", 200, "not json", "Failed to parse server response"},
        {"/wrongkind", 200, R"({"code":0,"data":{"uid":17}})", "Failed to parse server response"},
    };
    auto server = StartServer();
    for (const Case& c : cases)
        server->Routes().Post(c.path, [c](const httplib::Request&, httplib::Response& reply) {
            reply.status = c.status;
            reply.set_content(c.body, "application/json");
        });
    server->Start();
    UseServer(*server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // One server serves all the cases, so changing the path is enough to choose the next
        // failure.
        login->loginUrl = c.path;
        std::vector<Outcome> outcomes;
        GuestLogin::GetInstance().DoLogin(Record(outcomes));
        StepUntil(outcomes);
        // One more frame after the outcome arrived, so that a second callback for the same login
        // would show up in the count.
        driver.Step(0.01f);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].success);
        EXPECT_FALSE(outcomes[0].response);
        EXPECT_EQ(outcomes[0].text, c.text);
    }
    // Checked once after all the cases: a device id or token kept by one of them would still be
    // there.
    EXPECT_FALSE(engine::SettingsStore::Player().HasKey("GUEST_DEVICE_ID"));
    EXPECT_EQ(login->GetCurrenToken(), "");
}

TEST_F(SignInTest, TheLoginServerMustBeHttpsWithATrustedCertificate) {
    auto server = StartServer();
    bool reached = false;
    server->Routes().Post("/login", [&](const httplib::Request&, httplib::Response& reply) {
        reached = true;
        reply.set_content(R"({"code":0})", "application/json");
    });
    server->Start();
    UseServer(*server);

    std::vector<Outcome> outcomes;
    // A plain http address must be turned down before any request is made. The outcome is
    // therefore expected without stepping a frame.
    login->host = "http://127.0.0.1:1";
    GuestLogin::GetInstance().DoLogin(Record(outcomes));
    ASSERT_EQ(outcomes.size(), 1u);  // refused at once
    EXPECT_EQ(outcomes[0].text, "The login server must be reached over https");

    // Puts back the https address, so that the second attempt can fail only over the certificate.
    UseServer(*server);
    login->trustedCertificates.clear();  // the system's authorities do not know the test certificate
    GuestLogin::GetInstance().DoLogin(Record(outcomes));
    StepUntil(outcomes, 2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].text, "HTTPRequestStates.Error");
    // The connection fails while TLS is being set up, before a request is sent, so the route's
    // handler never runs.
    EXPECT_FALSE(reached);
}

// Two logins are started before either is answered. The server numbers its replies, giving the
// uids "u1" and "u2", and each login has its own vector, so a reply delivered to both callbacks
// would show as equal uids. Which login gets which number is left open.
TEST_F(SignInTest, EachGuestLoginInFlightHearsItsOwnReplyOnce) {
    auto server = StartServer();
    int served = 0;
    server->Routes().Post("/login", [&](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(R"({"code":0,"data":{"uid":"u)" + std::to_string(++served) + R"("}})", "application/json");
    });
    server->Start();
    UseServer(*server);
    std::vector<Outcome> first;
    std::vector<Outcome> second;
    GuestLogin::GetInstance().DoLogin(Record(first));
    GuestLogin::GetInstance().DoLogin(Record(second));
    StepUntil(first);
    StepUntil(second);
    // Extra frames after both outcomes arrived, to catch a callback that is called again later.
    for (int i = 0; i < 5; ++i) driver.Step(0.01f);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0].response->GetUid(), second[0].response->GetUid());
}
