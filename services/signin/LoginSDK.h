#pragma once
// The sign-in library's component, one per game and kept across scene loads: the settings of
// the guest login (the login server's https address and path, project and version headers, the
// certificate authorities trusted for it) and of the Google sign-in (the bridge's key, the
// client id that ID tokens must be issued to, the provider's public keys), the HTTP client the
// guest login runs on (moved on in the component's update, so replies land on the main thread)
// and the server's token of the last guest login. A second component in the scene is destroyed.
// Main thread only.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/web/HttpClient.h"
#include "services/signin/LoginTypes.h"

namespace LoginSDK {

class LoginSDK : public engine::Component {
public:
    // Base address of the login server; anything but an https address is refused at login.
    std::string host = "https://login.ridgefell.example";
    std::string loginUrl = "/api/login/guest";
    std::string GProject = "qel";
    std::string GVer = "1.0.1";
    std::string googleLoginKEY;
    // The OAuth client id of the game: the audience an ID token must name.
    std::string googleClientId;
    // The provider's signing keys: a JSON object from key id to public key (PEM).
    std::string googleProviderKeys = "{}";
    // A PEM file of the authorities the login server's certificate must be signed by; empty
    // for the system's.
    std::string trustedCertificates;

    // The registered component; none (logged) when the scene holds none.
    static engine::Handle<LoginSDK> Instance();

    void Login(LoginType type, LoginCallback callback);
    void LoginAsGuest(LoginCallback callback);
    void replaceDeviceId(const std::string& deviceId);
    const std::string& GetCurrenToken() const { return currentToken; }
    const std::string& GetGoogleLoginKEY() const { return googleLoginKEY; }

    // Declared by the library without behaviour.
    void Logout(LoginCallback, LoginType) {}
    void LoginWithGoogle() {}
    void LoginWithApple() {}
    void LogoutFromGoogle() {}
    void LogoutFromApple() {}
    void LogoutAsGuest() {}
    void Initialize() {}
    void InitializeAndroid() {}
    void InitializeIOS() {}

    framework::HttpClient& client() { return client_; }
    // Kept from the last successful guest login.
    std::string currentToken;

protected:
    void Awake() override;
    void Update() override { client_.Pump(); }

private:
    static inline engine::Handle<LoginSDK> instance;
    framework::HttpClient client_;
};

}  // namespace LoginSDK
