#pragma once
// An account agent of a social network: its name, its token record (the network's access token
// as JSON text) kept in the settings store under "OAuth." + name, and the record's entries as a
// dictionary, read from the record on first use and read again after every change of it. Main
// thread only; the network's log-in result arrives there too.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Ridgefell {

class OAuthAgent {
public:
    using Action = std::function<void()>;

    explicit OAuthAgent(std::string name);
    virtual ~OAuthAgent() = default;
    OAuthAgent(const OAuthAgent&) = delete;
    OAuthAgent& operator=(const OAuthAgent&) = delete;

    const std::string& name() const { return name_; }
    const std::string& jsonData() const { return _JsonData; }
    // Stored at once; an empty text deletes the stored record.
    void jsonData(const std::string& json);
    // The record's entries; empty while there is no record.
    const std::map<std::string, std::string>& Data();

    virtual void OAuth(Action complete, Action failure) = 0;
    virtual void LoginOut() = 0;
    // The record's "user_id" / "access_token", "" while there is none.
    virtual std::string GetUserId();
    virtual std::string GetToken();

    void SaveData(const std::string& data) { jsonData(data); }
    std::string GetData() const;
    std::string GetDataKey() const { return "OAuth." + name_; }

private:
    std::string Entry(const std::string& key);

    std::string name_;
    std::string _JsonData;
    std::optional<std::map<std::string, std::string>> _Data;
};

// The social network's agent: log-in with the read permissions "public_profile" and "email";
// the token record is deleted at log-out.
class FacebookOAuthAgent : public OAuthAgent {
public:
    FacebookOAuthAgent() : OAuthAgent("Facebook") {}

    void OAuth(Action complete, Action failure) override;
    void LoginOut() override;

    const std::vector<std::string> _Permissions = {"public_profile", "email"};
};

}  // namespace Ridgefell
