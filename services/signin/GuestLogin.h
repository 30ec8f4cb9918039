#pragma once
// The guest login: a POST to the login server (LoginSDK's host and path, which must be https)
// with the project and version headers and, once the server gave one, the guest device id as
// form fields "platform" = "0" and "pid". The reply ends in exactly one call of that request's
// own callback, on the main thread; the device id and uid of a successful reply are kept, the
// server's token on the component. Neither the reply's body nor its token is logged: the log
// names the status and the reply code only. Main thread only.

#include <string>

#include "platform/web/HttpTypes.h"
#include "services/signin/LoginTypes.h"

namespace LoginSDK {

class GuestLogin {
public:
    static constexpr const char* DEVICE_ID_KEY = "GUEST_DEVICE_ID";

    static GuestLogin& GetInstance();
    // Forgets the instance (tests, or a process restart).
    static void Reset();

    void DoLogin(LoginCallback callback);
    // Stored at once; the next login sends it as "pid".
    void replaceDeviceId(const std::string& newDeviceId);
    // Declared by the library without behaviour.
    void OnLoginSuccess(const std::string&) {}
    void OnLoginFailed(const std::string&) {}

    std::string deviceId;
    std::string uid;

private:
    GuestLogin();
    void OnReply(const framework::HttpResponse& response, const LoginCallback& callback);
    void OnBody(const std::string& body, const LoginCallback& callback);
};

}  // namespace LoginSDK
