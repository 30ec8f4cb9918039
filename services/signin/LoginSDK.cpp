/*
 * Registers the scene's single sign-in component and forwards guest calls to the GuestLogin
 * singleton, which comes back through Instance for its settings and HTTP client.
 */
#include "services/signin/LoginSDK.h"

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "services/signin/GuestLogin.h"

namespace LoginSDK {

void LoginSDK::Awake() {
    // The first component to wake keeps the registration. A later one must return before the
    // assignment below, or the handle would point at an object being destroyed.
    if (instance && instance.get() != this) {
        engine::Log::Info(
            "Multiple LoginSDK instances found in scene! Please ensure there is only one LoginSDK component.");
        engine::Destroy(*this);
        return;
    }
    instance = engine::Handle<LoginSDK>::From(this);
    engine::DontDestroyOnLoad(sceneObject());
}

engine::Handle<LoginSDK> LoginSDK::Instance() {
    if (!instance) engine::Log::Error("No LoginSDK component in the scene; add one to the first scene.");
    // Returned even when empty, so callers must test the handle before using it.
    return instance;
}

void LoginSDK::Login(LoginType type, LoginCallback callback) {
    if (type == LoginType::Guest) LoginAsGuest(std::move(callback));
}

void LoginSDK::LoginAsGuest(LoginCallback callback) { GuestLogin::GetInstance().DoLogin(std::move(callback)); }

void LoginSDK::replaceDeviceId(const std::string& deviceId) { GuestLogin::GetInstance().replaceDeviceId(deviceId); }

}  // namespace LoginSDK
