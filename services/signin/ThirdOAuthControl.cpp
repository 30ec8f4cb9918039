/*
 * Looks agents up by name, passes sign-in and log-out on to them, and keeps the signed-in name
 * equal in memory and in the settings store. A successful sign-in records the agent's name and a
 * log-out records an empty one, both through the same setter. The static entry builds one shared
 * registry on demand.
 */
#include "services/signin/ThirdOAuthControl.h"

#include "platform/settings/SettingsStore.h"

namespace Ridgefell {

// The stored name is not checked against the agents: for one that is not registered, HasLoggedIn
// answers true while LoggedAgent answers null.
ThirdOAuthControl::ThirdOAuthControl(std::vector<std::shared_ptr<OAuthAgent>> agents)
    : _CurrentLoggedInAgent(engine::SettingsStore::Player().GetString(GetLoggedInAgentKey())) {
    // With two agents of the same name, emplace keeps the first.
    for (auto& agent : agents) _Agents.emplace(agent->name(), std::move(agent));
}

void ThirdOAuthControl::CurrentLoggedInAgent(const std::string& name) {
    _CurrentLoggedInAgent = name;
    auto& store = engine::SettingsStore::Player();
    store.SetString(GetLoggedInAgentKey(), name);
    store.Save();
}

void ThirdOAuthControl::OAuth(const std::string& name, AgentCallback complete, std::function<void()> failure) {
    std::shared_ptr<OAuthAgent> agent = GetAgent(name);
    if (!agent) {
        if (failure) failure();
        return;
    }
    // The name is recorded before `complete` runs, so the callback already sees HasLoggedIn as
    // true. The captured pointer keeps the agent alive until the callback is dropped.
    agent->OAuth(
        [this, agent, complete] {
            CurrentLoggedInAgent(agent->name());
            if (complete) complete(agent);
        },
        std::move(failure));
}

void ThirdOAuthControl::LoginOut(const std::string& name) {
    const std::shared_ptr<OAuthAgent> agent = GetAgent(name);
    if (!agent) return;
    agent->LoginOut();
    CurrentLoggedInAgent("");
}

std::shared_ptr<OAuthAgent> ThirdOAuthControl::GetAgent(const std::string& name) const {
    const auto found = _Agents.find(name);
    return found == _Agents.end() ? nullptr : found->second;
}

std::shared_ptr<ThirdOAuthControl> ThirdOAuthOperation::Control() {
    if (!_Control)
        _Control = std::make_shared<ThirdOAuthControl>(
            std::vector<std::shared_ptr<OAuthAgent>>{std::make_shared<FacebookOAuthAgent>()});
    return _Control;
}

// Callers that still hold the old registry keep it alive; the next Control() builds another, which
// reads the stored name again, so a reset signs nobody out.
void ThirdOAuthOperation::Reset() { _Control.reset(); }

}  // namespace Ridgefell
