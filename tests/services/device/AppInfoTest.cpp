/*
 * Checks how the app keeps its install time and finds its campaign channel from an install
 * referrer. A referrer is a query string whose utm_content holds an escaped record with encrypted
 * campaign data; AppInfo decrypts it, stores the channel and reports it to cloud analytics. An
 * answer from the store SDK arrives on another thread and waits in MessageManager for the next
 * frame. Player settings outlast a simulated restart, while the AppInfo instance does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "foundations/crypto/AesGcm256.h"
#include "foundations/crypto/Base64.h"
#include "foundations/crypto/Hex.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/InstallReferrerSdk.h"
#include "services/device/AppInfo.h"
#include "services/queues/MessageManager.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Demo1::Runtime::AppInfo;

// 64 hex digits make 32 bytes, the key length of AES-256.
const std::string kKeyHex(64, 'a');

// A referrer text as the store sends it: the campaign record encrypted with the game's key.
// `note` is a further text of the record, which may hold "&" and "=".
std::string Referrer(const std::string& campaign, const std::string& keyHex = kKeyHex, const std::string& note = "") {
    // A new nonce for each text, which is why it has to travel inside the record.
    const Vostra::Bytes nonce = AesGcm256::NewIv();
    const std::string sealed = AesGcm256::encrypt(R"({"campaign_group_name":")" + campaign + R"("})",
                                                  AesGcm256::HexToByte(keyHex), nonce);
    // The cipher text comes back as Base64 but the record carries it in hex, as it does the nonce.
    const std::string content = R"({"data":")" + Vostra::Hex::Lower(Vostra::Base64::Decode(sealed)) +
                                R"(","nonce":")" + Vostra::Hex::Lower(nonce) + R"(","note":")" + note + R"("})";
    // Escaped as a store does: the record's quotes, braces, colons and commas.
    std::string escaped;
    for (char c : content) {
        switch (c) {
            case '"': escaped += "%22"; break;
            case '{': escaped += "%7B"; break;
            case '}': escaped += "%7D"; break;
            case ':': escaped += "%3A"; break;
            case ',': escaped += "%2C"; break;
            // Left bare, "&" would end the value early and "=" would look like a new key, so both
            // are escaped.
            case '&': escaped += "%26"; break;
            case '=': escaped += "%3D"; break;
            default: escaped += c;
        }
    }
    return "utm_source=store&utm_content=" + escaped;
}

class AppInfoTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        FreshProcess();
    }
    void TearDown() override {
        FreshProcess();
        ServicesTest::TearDown();
    }
    // Acts out a restart: the shared instances and the engine start anew, but the player settings
    // are not cleared here. The MessageManager is created last, in the new engine, and answers
    // from other threads depend on it.
    void FreshProcess() {
        sdk::InstallReferrerSdk::Reset();
        AppInfo::Reset();
        sdk::CloudAnalyticsSdk::Record().Clear();
        engine::ResetEngine();
        driver.emplace();
        engine::SceneObject::Create("Queues")->AddComponent<Vostra::MessageManager>();
    }
    static AppInfo& Info() {
        // The first call after a reset creates the instance, which by itself stores the install
        // time and may ask for the referrer.
        AppInfo& info = AppInfo::Instance();
        info.DecryptionKey = kKeyHex;
        return info;
    }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Player(); }

    std::optional<engine::FrameDriver> driver;
};

TEST_F(AppInfoTest, FirstLaunchKeepsItsTimeAndAsksForTheReferrerOnce) {
    const engine::DateTime first = Info().InstallTime;
    EXPECT_EQ(first.Kind(), engine::DateTimeKind::Local);
    EXPECT_TRUE(Store().HasKey("InstallTime"));
    EXPECT_EQ(sdk::InstallReferrerSdk::Record().Calls(), (std::vector<std::string>{"AddListener", "ResponseInstallReferrer"}));
    EXPECT_EQ(Info().Channel, "DefaultChannel");

    // On the second start the time is read back from the settings, still as local time, and the
    // referrer SDK is not called again.
    FreshProcess();
    EXPECT_EQ(Info().InstallTime, first);
    EXPECT_EQ(Info().InstallTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_TRUE(sdk::InstallReferrerSdk::Record().Calls().empty());
}

TEST_F(AppInfoTest, ReferrerTextsGiveTheCampaignOrAreRefused) {
    struct Case {
        const char* name;
        std::string referrer;
        std::string channel;  // empty: refused, nothing stored
        const char* logged;
    };
    const std::string good = Referrer("spring_fb_camp_12");
    // The number logged in front of the campaign depends on the campaign number: 12 gives 2 and 21
    // gives 3. One malformed part refuses the whole referrer, even when the campaign before it is
    // readable.
    const std::vector<Case> cases = {
        {"campaign", good, "spring_fb_camp_12", "2 : fb_camp_12"},
        {"campaign number from 21", Referrer("x_fb_camp_21"), "x_fb_camp_21", "3 : fb_camp_21"},
        {"escaped & and = stay in their value", Referrer("spring", kKeyHex, "x&y=z"), "spring", ""},
        {"a repeated key keeps its first value", good + "&utm_content=junk", "spring_fb_camp_12", "2 : fb_camp_12"},
        {"no campaign record", "utm_source=store&utm_medium=organic", "", "获取不到任何渠道： utm_source=store&utm_medium=organic"},
        {"a part without =", good + "&broken", "", "a referrer part has no"},
        {"another key's record", Referrer("spring", std::string(64, 'b')), "", "Install referrer:"},
        {"not a record", "utm_content=%7Bnope", "", "Install referrer:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        // FreshProcess keeps the settings, so the channel stored by the previous case is deleted
        // here.
        Store().DeleteAll();
        AppInfo::Reset();
        log.Clear();
        // Passes the text in directly, without the SDK and its thread.
        Info().ReceiveReferrerUrl(c.referrer);
        if (c.channel.empty()) {
            EXPECT_EQ(Info().Channel, "DefaultChannel");
            EXPECT_FALSE(Store().HasKey("Channel"));
            EXPECT_FALSE(Store().HasKey("BikeResponseInstallReferrer"));
        } else {
            EXPECT_EQ(Info().Channel, c.channel);
            EXPECT_EQ(Store().GetString("Channel"), c.channel);
            EXPECT_EQ(Store().GetInt("BikeResponseInstallReferrer"), 1);
            // The recording was cleared by FreshProcess, so this also shows that the campaign is
            // reported just once.
            EXPECT_EQ(sdk::CloudAnalyticsSdk::Record().Calls(), std::vector<std::string>{"user fbcamp=" + c.channel});
        }
        // An empty text means that the case makes no claim about the log.
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

TEST_F(AppInfoTest, AReferrerFromAnotherThreadIsHandledOnTheMainThread) {
    // The answer has to be set before Info creates the instance, since that is when it is asked
    // for.
    sdk::InstallReferrerSdk::SetReferrer(Referrer("autumn"), 0.01);
    Info();
    // Waits until the answer has been given, so that the default channel below shows it is queued
    // and not merely late.
    sdk::InstallReferrerSdk::WaitForAnswers();
    EXPECT_EQ(Info().Channel, "DefaultChannel");  // not before the main thread's next drain
    driver->Step(0.02f);
    EXPECT_EQ(Info().Channel, "autumn");
}

}  // namespace
