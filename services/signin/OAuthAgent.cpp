/*
 * Keeps a social login's JSON record in the player settings and serves single entries from it. The
 * jsonData setter is the one place that changes the record: it updates the store and the copy in
 * memory and drops the parsed map, which Data rebuilds on next use.
 */
#include "services/signin/OAuthAgent.h"

#include "platform/io/BoundedJson.h"
#include "platform/sdk/SocialLoginSdk.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {

OAuthAgent::OAuthAgent(std::string name)
    : name_(std::move(name)), _JsonData(engine::SettingsStore::Player().GetString(GetDataKey())) {}

void OAuthAgent::jsonData(const std::string& json) {
    auto& store = engine::SettingsStore::Player();
    if (json.empty()) {
        store.DeleteKey(GetDataKey());
    } else {
        store.SetString(GetDataKey(), json);
    }
    store.Save();
    _JsonData = json;
    // Without this, Data would go on serving the old record. It also ends references that Data
    // returned earlier.
    _Data.reset();
}

std::string OAuthAgent::GetData() const { return engine::SettingsStore::Player().GetString(GetDataKey()); }

const std::map<std::string, std::string>& OAuthAgent::Data() {
    if (!_Data) {
        _Data.emplace();
        const auto record = engine::BoundedJson::Parse(_JsonData, GetDataKey());
        // A record that is not an object leaves the map empty. Texts are stored without quotes,
        // other values as JSON: 42 becomes "42".
        if (record.is_object())
            for (const auto& [key, value] : record.items())
                _Data->emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return *_Data;
}

std::string OAuthAgent::Entry(const std::string& key) {
    const auto& data = Data();
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
}

std::string OAuthAgent::GetUserId() { return Entry("user_id"); }
std::string OAuthAgent::GetToken() { return Entry("access_token"); }

void FacebookOAuthAgent::OAuth(Action complete, Action failure) {
    sdk::SocialLoginSdk::LogInWithReadPermissions(_Permissions, [this, complete, failure](const auto&) {
        // Success is judged by the SDK's login state, not by the result passed in.
        if (sdk::SocialLoginSdk::IsLoggedIn()) {
            jsonData(sdk::SocialLoginSdk::CurrentAccessTokenJson());
            if (complete) complete();
        } else if (failure) {
            failure();
        }
    });
}

void FacebookOAuthAgent::LoginOut() {
    sdk::SocialLoginSdk::LogOut();
    // Empty text deletes the stored key, so no old token returns at the next start.
    jsonData("");
}

}  // namespace Ridgefell
