#pragma once
// The registry of account agents by name and the name of the one signed in, kept in the
// settings store under "OAuth.Current" so that it survives restarts; ThirdOAuthOperation is its
// static entry, made on first use with the social network's agent. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/signin/OAuthAgent.h"

namespace Ridgefell {

class ThirdOAuthControl {
public:
    using AgentCallback = std::function<void(std::shared_ptr<OAuthAgent>)>;

    explicit ThirdOAuthControl(std::vector<std::shared_ptr<OAuthAgent>> agents);

    const std::string& CurrentLoggedInAgent() const { return _CurrentLoggedInAgent; }
    void CurrentLoggedInAgent(const std::string& name);
    static std::string GetLoggedInAgentKey() { return "OAuth.Current"; }

    // An unknown name calls `failure`; otherwise the agent signs in and, on success, becomes the
    // signed-in one and `complete` receives it.
    void OAuth(const std::string& name, AgentCallback complete, std::function<void()> failure);
    void LoginOut(const std::string& name);
    std::shared_ptr<OAuthAgent> GetAgent(const std::string& name) const;
    bool HasLoggedIn() const { return !_CurrentLoggedInAgent.empty(); }
    std::shared_ptr<OAuthAgent> LoggedAgent() const { return GetAgent(_CurrentLoggedInAgent); }

private:
    std::map<std::string, std::shared_ptr<OAuthAgent>> _Agents;
    std::string _CurrentLoggedInAgent;
};

class ThirdOAuthOperation {
public:
    ThirdOAuthOperation() = delete;

    static std::shared_ptr<ThirdOAuthControl> Control();
    static bool HasLoggedIn() { return Control()->HasLoggedIn(); }
    static void OAuth(const std::string& name, ThirdOAuthControl::AgentCallback complete,
                      std::function<void()> failure) {
        Control()->OAuth(name, std::move(complete), std::move(failure));
    }
    static void LoginOut(const std::string& name) { Control()->LoginOut(name); }
    static std::shared_ptr<OAuthAgent> LoggedAgent() { return Control()->HasLoggedIn() ? Control()->LoggedAgent() : nullptr; }
    // Forgets the registry (tests, or a process restart).
    static void Reset();

private:
    static inline std::shared_ptr<ThirdOAuthControl> _Control;
};

}  // namespace Ridgefell
