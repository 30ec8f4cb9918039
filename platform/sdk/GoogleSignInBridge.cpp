/*
 * Plays a sign-in bridge from scripted state: tests set availability and the answer, and
 * GoogleLogin hands that answer to the receiver before it returns.
 */
#include "platform/sdk/GoogleSignInBridge.h"

#include <stdexcept>

namespace sdk {
namespace {

struct BridgeState {
    bool available = true;
    // Until SetNextAnswer is called, a login fails with the message below.
    bool nextSuccess = false;
    std::string nextMessage = "no answer scripted";
    std::string initKey;
    int logins = 0;
    GoogleSignInBridge::Receiver receiver;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

}  // namespace

void GoogleSignInBridge::Init(const std::string& signInKey) {
    // Thrown before the key is stored, so a failed Init leaves the earlier key in place.
    if (!State().available) throw std::runtime_error("class com.abc.def.googlelogin.AndroidBriage not found");
    State().initKey = signInKey;
}

void GoogleSignInBridge::GoogleLogin() {
    auto& state = State();
    ++state.logins;
    // Without a receiver the login is still counted but gets no answer. The scripted answer is not
    // used up: later logins repeat it.
    if (state.receiver)
        state.receiver(state.nextSuccess ? "OnGoogleLoginSucced" : "OnGoogleLoginFailed", state.nextMessage);
}

void GoogleSignInBridge::SetReceiver(Receiver receiver) { State().receiver = std::move(receiver); }
void GoogleSignInBridge::SetAvailable(bool available) { State().available = available; }
void GoogleSignInBridge::SetNextAnswer(bool success, std::string message) {
    State().nextSuccess = success;
    State().nextMessage = std::move(message);
}
const std::string& GoogleSignInBridge::InitKey() { return State().initKey; }
int GoogleSignInBridge::LoginCount() { return State().logins; }
// This drops the receiver too, so it must be set again afterwards.
void GoogleSignInBridge::Reset() { State() = BridgeState{}; }

}  // namespace sdk
