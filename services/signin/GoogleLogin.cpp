/*
 * Runs one Google sign-in at a time from request to verified user id. DoLogin stores the callback
 * and asks the bridge; the answer comes through DeliverToNamedObject to the GoogleLoginObj
 * component, which passes it to OnLoginSuccess or OnLoginFailed. Both take the callback out of the
 * instance first, so a repeated answer finds none and is dropped. GetInstance has to run before
 * the bridge can answer, because it creates the receiving object and starts the bridge.
 */
#include "services/signin/GoogleLogin.h"

#include <exception>
#include <fmt/format.h>
#include <memory>

#include "platform/engine/DateTime.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/GoogleSignInBridge.h"
#include "services/signin/GoogleIdToken.h"
#include "services/signin/LoginSDK.h"

namespace LoginSDK {

namespace {

constexpr const char* objectName = "GoogleLoginObj";

std::unique_ptr<GoogleLogin>& Slot() {
    static std::unique_ptr<GoogleLogin> instance;
    return instance;
}

// The bridge's messages go to the scene object by name and to the method it names.
void DeliverToNamedObject(const std::string& method, const std::string& message) {
    const auto object = engine::SceneObject::Find(objectName);
    const auto target = object ? object->GetComponent<GoogleLoginObj>() : engine::Handle<GoogleLoginObj>();
    // The object and its component are looked up anew for each message, so a missing object or
    // component is logged instead of being reached through a stale handle.
    if (!target) {
        engine::Log::Error(std::string("The sign-in bridge's answer found no ") + objectName);
        return;
    }
    if (method == "OnGoogleLoginSucced") target->OnGoogleLoginSucced(message);
    if (method == "OnGoogleLoginFailed") target->OnGoogleLoginFailed(message);
}

std::int64_t NowSeconds() {
    // A tick is 100 nanoseconds, so 10,000,000 make a second: 25,000,000 ticks after the epoch
    // give 2.
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000'000;
}

}  // namespace

GoogleLogin& GoogleLogin::GetInstance() {
    auto& instance = Slot();
    if (instance) return *instance;
    // Stored in the slot before the scene work and the bridge start, so a nested GetInstance call
    // returns this instance instead of making another. The constructor is private, hence new
    // rather than make_unique.
    instance.reset(new GoogleLogin());
    auto object = engine::SceneObject::Find(objectName);
    if (!object) object = engine::SceneObject::Create(objectName);
    instance->loginObj = object->GetComponent<GoogleLoginObj>();
    // A component already on the object is reused, so a new instance after Reset does not add a
    // second one.
    if (!instance->loginObj) instance->loginObj = object->AddComponent<GoogleLoginObj>();
    engine::DontDestroyOnLoad(*object);
    GoogleLoginObj::GoogleSignInit();
    return *instance;
}

void GoogleLogin::Reset() {
    Slot().reset();
    // The ready flag is static and outlives the instance; left set, it would make the next
    // GetInstance skip the bridge start.
    GoogleLoginObj::ForgetBridge();
}

void GoogleLoginObj::GoogleSignInit() {
    if (bridgeReady) return;
    try {
        const auto sdk = LoginSDK::Instance();
        sdk::GoogleSignInBridge::Init(sdk ? sdk->GetGoogleLoginKEY() : std::string());
        sdk::GoogleSignInBridge::SetReceiver(&DeliverToNamedObject);
        // Set only after both calls succeed, so a throw leaves it false and a later GoogleSignInit
        // tries again.
        bridgeReady = true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Failed:") + error.what());
    }
}

void GoogleLogin::DoLogin(LoginCallback callback) {
    // Stored before the bridge is asked, so an answer given during that call already finds it.
    currentCallback = std::move(callback);
    if (GoogleLoginObj::GoogleSignObj()) sdk::GoogleSignInBridge::GoogleLogin();
    engine::Log::Info("Calling SignIn");
}

LoginCallback GoogleLogin::TakeCallback() {
    LoginCallback callback = std::move(currentCallback);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    currentCallback = nullptr;
    return callback;
}

void GoogleLogin::OnLoginSuccess(const std::string& message) {
    const LoginCallback callback = TakeCallback();
    if (!callback) return;
    const auto fail = [&](const std::string& text) {
        engine::Log::Error(text);
        callback(false, nullptr, text);
    };
    const auto response = GoogleLoginResponse::FromJson(message);
    if (!response) return fail("Failed to parse Google login response");
    // Tells an unreadable token apart from one that fails verification, which gets its own text
    // below.
    if (!response->ParseIdToken()) return fail("Failed to parse ID token");
    const auto sdk = LoginSDK::Instance();
    const auto claims = sdk ? VerifyIdToken(response->IdToken, sdk->googleProviderKeys, sdk->googleClientId, NowSeconds())
                            : std::nullopt;
    if (!claims) return fail("Failed to verify ID token");
    engine::Log::Info("Google Login Success - User ID: " + claims->sub);
    engine::Log::Info(fmt::format("Token Payload: {0}", claims->ToString()));
    auto reply = std::make_shared<LoginResponse>();
    // The uid comes from the verified claims, not from the userId the bridge sent beside the
    // token. The other fields of the reply stay empty.
    reply->uid = claims->sub;
    callback(true, reply, "Google login successful");
}

void GoogleLogin::OnLoginFailed(const std::string& message) {
    const LoginCallback callback = TakeCallback();
    if (!callback) return;
    engine::Log::Error("Google Login Failed: " + message);
    callback(false, nullptr, message);
}

}  // namespace LoginSDK
