#pragma once
// Simulated Android bridge of the Google sign-in: "init" with the sign-in key and
// "googleLogin", answered by a message to the receiver the game registers (the method name
// "OnGoogleLoginSucced" or "OnGoogleLoginFailed" and its text), as the phone side calls a named
// scene object. A test scripts the answer and whether the bridge class exists. Main thread only:
// the answer is delivered inside GoogleLogin.

#include <functional>
#include <string>

namespace sdk {

class GoogleSignInBridge {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& message)>;

    GoogleSignInBridge() = delete;

    // Throws std::runtime_error when the bridge class is missing.
    static void Init(const std::string& signInKey);
    static void GoogleLogin();
    static void SetReceiver(Receiver receiver);

    static void SetAvailable(bool available);
    // The next answer of GoogleLogin: success with the JSON text, or failure with the text.
    static void SetNextAnswer(bool success, std::string message);
    static const std::string& InitKey();
    static int LoginCount();
    static void Reset();
};

}  // namespace sdk
