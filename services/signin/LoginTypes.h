#pragma once
// The records of the sign-in library: login and bind kinds, the login reply of the server (the
// guest reply's "data", also what a Google sign-in reports) and the callback every login ends
// in, exactly once per request: (success, reply or none, result text).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LoginSDK {

enum class LoginType { Google = 0, Apple = 1, Guest = 2 };
enum class BindType { Google = 1, Facebook = 2, Apple = 3 };

class LoginResponse {
public:
    std::string v;
    std::string token;
    std::string deviceId;
    std::string uid;
    std::vector<int> binds;

    const std::string& GetV() const { return v; }
    const std::string& GetToken() const { return token; }
    const std::string& GetDeviceId() const { return deviceId; }
    const std::string& GetUid() const { return uid; }
    // The defined bind kinds among `binds`, each once, in order of first appearance.
    std::vector<BindType> GetBinds() const;
};

using LoginCallback = std::function<void(bool success, std::shared_ptr<LoginResponse> response, std::string result)>;

}  // namespace LoginSDK
