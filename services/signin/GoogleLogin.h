#pragma once
// The Google sign-in through the phone's bridge: GetInstance makes (or finds) the scene object
// "GoogleLoginObj" and starts the bridge with LoginSDK's key; DoLogin asks the bridge, which
// answers on "GoogleLoginObj". A sign-in succeeds only when its ID token verifies (GoogleIdToken.h)
// against LoginSDK's client id and provider keys; the reported uid is the token's subject.
// Each DoLogin's callback is called once, for the answer to that request. Main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/signin/LoginTypes.h"

namespace LoginSDK {

class GoogleLoginObj;

class GoogleLogin {
public:
    static GoogleLogin& GetInstance();
    // Forgets the instance (tests, or a process restart).
    static void Reset();

    void DoLogin(LoginCallback callback);
    void OnLoginSuccess(const std::string& message);
    void OnLoginFailed(const std::string& message);

    engine::Handle<GoogleLoginObj> loginObj;

private:
    GoogleLogin() = default;
    // The remembered callback, handed out once.
    LoginCallback TakeCallback();
    LoginCallback currentCallback;
};

// The scene component the bridge answers on, kept across scene loads.
class GoogleLoginObj : public engine::Component {
public:
    void OnGoogleLoginSucced(const std::string& message) { GoogleLogin::GetInstance().OnLoginSuccess(message); }
    void OnGoogleLoginFailed(const std::string& message) { GoogleLogin::GetInstance().OnLoginFailed(message); }
    void LoginGoogle() { GoogleLogin::GetInstance().DoLogin({}); }
    // Starts the bridge with LoginSDK's key; a missing bridge is logged ("Failed:").
    static void GoogleSignInit();
    static bool GoogleSignObj() { return bridgeReady; }
    // The bridge is started again by the next GoogleSignInit (tests, or a process restart).
    static void ForgetBridge() { bridgeReady = false; }

private:
    static inline bool bridgeReady = false;
};

}  // namespace LoginSDK
