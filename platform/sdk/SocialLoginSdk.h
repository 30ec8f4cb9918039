#pragma once
// Simulated log-in side of the social network's SDK: a log-in with read permissions whose
// outcome a test scripts (logged in with an access token, or not), the current access token as
// the SDK's JSON text, and log-out. Every call is recorded. Main thread only: the log-in result
// is delivered inside LogInWithReadPermissions.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class SocialLoginSdk {
public:
    struct LoginResult {
        bool cancelled = false;
        std::string error;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;

    SocialLoginSdk() = delete;

    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, const LoginCallback& callback);
    static void LogOut();
    static bool IsLoggedIn();
    // The JSON text of the current access token ("" while logged out).
    static std::string CurrentAccessTokenJson();

    // The next log-in succeeds with this access token JSON, or fails when none is given.
    static void SetNextLogIn(std::optional<std::string> accessTokenJson);
    static const std::vector<std::vector<std::string>>& LogIns();  // the permissions asked
    static int LogOutCount();
    static void Reset();
};

}  // namespace sdk
