/*
 * Gathers the facts of the install once and takes them from the settings store afterwards. The
 * constructor splits the two cases: a stored install time means a later launch, which only reads;
 * without one the time is saved and the install referrer is asked for. The answer travels from the
 * receiver through MessageManager's update queue to ReceiveReferrerUrl, which decrypts the
 * campaign and sets and saves Channel. DecryptionKey has to be set before that step runs.
 */
#include "services/device/AppInfo.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <utility>

#include "foundations/crypto/AesGcm256.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/io/BoundedJson.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/InstallReferrerSdk.h"
#include "platform/settings/SettingsStore.h"
#include "platform/web/WebUtility.h"
#include "services/queues/MessageManager.h"

namespace Demo1::Runtime {
namespace {

constexpr const char* kInstallTimeKey = "InstallTime";
constexpr const char* kChannelKey = "Channel";
constexpr const char* kReferrerReceivedKey = "BikeResponseInstallReferrer";

std::shared_ptr<AppInfo>& Slot() {
    static std::shared_ptr<AppInfo> instance;
    return instance;
}

// "k=v&k=v", each part decoded after the split, so an escaped "&" or "=" stays in its value.
// A repeated key keeps its first value; a pair without "=" is a failure.
std::map<std::string, std::string> ReferrerPairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    // The bound is inclusive, so an empty text or a trailing "&" still yields one empty part,
    // which then fails the "=" test. "a=1&b=2" gives parts at 0 and 4, then start becomes 8, past
    // the size of 7.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string pair = text.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) throw std::runtime_error("a referrer part has no \"=\": " + pair);
        // Only the first "=" splits, so "k=a=b" has the value "a=b".
        pairs.emplace(framework::WebUtility::UnescapeString(pair.substr(0, equals)), framework::WebUtility::UnescapeString(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

std::string GetJsonValueByKey(const std::string& jsonString, const std::string& key) {
    const nlohmann::json json = engine::BoundedJson::Parse(jsonString, "install referrer");
    if (!json.is_object()) throw std::runtime_error("not a JSON object where \"" + key + "\" is looked for");
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) throw std::runtime_error("no text under \"" + key + "\"");
    return found->get<std::string>();
}

void LogCampaignNumber(const std::string& campaign) {
    static const std::regex pattern("fb_camp_(\\d+)");
    std::smatch match;
    if (!std::regex_search(campaign, match, pattern)) return;
    const std::string digits = match[1].str();
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    (void)end;
    // "fb_camp_7" logs "2 : fb_camp_7" and "fb_camp_21" logs "3 : fb_camp_21". Digits too long for
    // the type give an error code and count as not below 21, although number is still 0 then.
    const bool below21 = error == std::errc() && number < 21;
    engine::Log::Error((below21 ? "2 : " : "3 : ") + match[0].str());
}

}  // namespace

void AppInfo::GooglePlayInstallReferrerBroadcastReceiver::OnCallBack(const std::string& referrer) {
    if (onCallBack) onCallBack(referrer);
}

AppInfo& AppInfo::Instance() {
    // The slot is filled only after the constructor returns, so nothing the constructor runs may
    // call Instance(), which would construct again without end.
    if (!Slot()) Slot().reset(new AppInfo());
    return *Slot();
}

void AppInfo::Reset() { Slot().reset(); }

AppInfo::AppInfo() {
    engine::SettingsStore& store = engine::SettingsStore::Player();
    if (store.HasKey(kInstallTimeKey)) {
        engine::DateTime::TryParse(store.GetString(kInstallTimeKey), InstallTime, engine::Culture::Invariant(),
                                   engine::DateTimeStyles::RoundtripKind);
        Channel = store.GetString(kChannelKey, "DefaultChannel");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    // Round-trip format and invariant culture match the parse above, so the stored text does not
    // depend on the device's language.
    const std::string roundTrip = now.ToString("o", engine::Culture::Invariant());
    engine::Log::Info(roundTrip);
    store.SetString(kInstallTimeKey, roundTrip);
    // Saved before the referrer is asked for, so later launches take the branch above and do not
    // ask again.
    store.Save();
    engine::Log::Info("设置安装时间" + now.ToString());
    InstallTime = now;
    RegisterInstallReferrer();
}

void AppInfo::RegisterInstallReferrer() {
    // The answer may come on another thread: it reaches the main thread through the queues,
    // looked up here, on the main thread.
    const engine::Handle<Vostra::MessageManager> queues = engine::FindFirstObjectByType<Vostra::MessageManager>();
    receiver_.onCallBack = [queues](const std::string& referrer) {
        // The handle is resolved when the answer comes, as the manager may be gone by then.
        Vostra::MessageManager* manager = queues.get();
        if (!manager) {
            engine::Log::Error("The install referrer answered, but no MessageManager was there to take it to the main thread.");
            return;
        }
        manager->AddActionToQueue([referrer] { AppInfo::Instance().ReceiveReferrerUrl(referrer); },
                                  Vostra::MessageManager::updateQueue);
    };
    sdk::InstallReferrerSdk::AddListener([this](const std::string& referrer) { receiver_.OnCallBack(referrer); });
    sdk::InstallReferrerSdk::ResponseInstallReferrer();
}

void AppInfo::ReceiveReferrerUrl(const std::string& url) {
    try {
        const std::map<std::string, std::string> pairs = ReferrerPairs(url);
        const auto content = pairs.find("utm_content");
        if (content == pairs.end()) {
            engine::Log::Error("获取不到任何渠道： " + framework::WebUtility::UnescapeString(url));
            return;
        }
        // utm_content holds JSON with the encrypted text and its nonce, and the decrypted text is
        // JSON again.
        const std::string data = GetJsonValueByKey(content->second, "data");
        const std::string nonce = GetJsonValueByKey(content->second, "nonce");
        const std::string plain = AesGcm256::decrypt(data, AesGcm256::HexToByte(DecryptionKey), AesGcm256::HexToByte(nonce));
        const std::string campaign = GetJsonValueByKey(plain, "campaign_group_name");

        engine::Log::Info("campaign " + campaign);
        // Reached only after decryption and parsing succeeded; a failure before this keeps the
        // former channel.
        Channel = campaign;
        engine::SettingsStore& store = engine::SettingsStore::Player();
        store.SetString(kChannelKey, campaign);
        // Saved before the calls below, so the campaign is kept even if one of them throws.
        store.Save();
        sdk::CloudAnalyticsSdk::SetUserProperty("fbcamp", campaign);
        LogCampaignNumber(campaign);
        store.SetInt(kReferrerReceivedKey, 1);
        store.Save();
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("Install referrer: ") + failure.what());
    }
}

}  // namespace Demo1::Runtime
