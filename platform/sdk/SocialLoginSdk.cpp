/*
 * Plays back a scripted log-in: the outcome stored by SetNextLogIn decides whether a log-in sets
 * the current token or answers cancelled, and a log-out clears that token. One shared state holds
 * the script, the token and the recorded calls until Reset replaces it.
 */
#include "platform/sdk/SocialLoginSdk.h"

namespace sdk {
namespace {

struct LoginState {
    std::optional<std::string> next;
    std::string current;
    std::vector<std::vector<std::string>> logIns;
    int logOuts = 0;
};

LoginState& State() {
    static LoginState state;
    return state;
}

}  // namespace

void SocialLoginSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              const LoginCallback& callback) {
    auto& state = State();
    state.logIns.push_back(permissions);
    LoginResult result;
    if (state.next) {
        // Set before the callback runs, so the callback can already read the new token. The script
        // stays in place and serves later log-ins too.
        state.current = *state.next;
    } else {
        result.cancelled = true;
    }
    if (callback) callback(result);
}

void SocialLoginSdk::LogOut() {
    ++State().logOuts;
    State().current.clear();
}

bool SocialLoginSdk::IsLoggedIn() { return !State().current.empty(); }
std::string SocialLoginSdk::CurrentAccessTokenJson() { return State().current; }
void SocialLoginSdk::SetNextLogIn(std::optional<std::string> accessTokenJson) { State().next = std::move(accessTokenJson); }
const std::vector<std::vector<std::string>>& SocialLoginSdk::LogIns() { return State().logIns; }
int SocialLoginSdk::LogOutCount() { return State().logOuts; }
void SocialLoginSdk::Reset() { State() = LoginState{}; }

}  // namespace sdk
