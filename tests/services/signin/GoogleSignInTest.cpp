/*
 * Builds signed ID tokens with keys generated at run time, hands them to the login as the sign-in
 * bridge's answer, and checks the outcome that reaches the caller. Claims go through Token and
 * Answer into SignIn, which sets the bridge's answer before it calls DoLogin. SetUp stores the
 * client id and the public key under "k1"; the default claims and header match them, so a refusal
 * test changes one thing and leaves the rest valid.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundations/crypto/Base64.h"
#include "platform/engine/DateTime.h"
#include "services/signin/GoogleIdToken.h"
#include "tests/services/signin/SignInFixture.h"

namespace {

// JWT parts use the URL alphabet without padding: + becomes -, / becomes _, and trailing = signs
// are dropped.
std::string Base64Url(const std::string& text) {
    std::string encoded = Vostra::Base64::Encode(text);
    for (char& c : encoded) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
    return encoded;
}

std::string Base64Url(const Vostra::Bytes& bytes) { return Base64Url(Vostra::ToText(bytes)); }

// Ticks are 100 ns long, so ten million make a second. The result is in Unix seconds, the unit of
// iat and exp.
std::int64_t Now() { return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000'000; }

class GoogleSignInTest : public SignInTest {
protected:
    // A function-local static, so the public key stored by SetUp and the private key used by Token
    // come from the same pair.
    static const services_testing::TestKeyPair& ProviderKeys() {
        static const auto keys = services_testing::TestKeyPair::Generate();
        return keys;
    }

    void SetUp() override {
        SignInTest::SetUp();
        login->googleLoginKEY = "sign-in-key";
        login->googleClientId = "client-1.apps";
        login->googleProviderKeys = nlohmann::json{{"k1", ProviderKeys().publicPem}}.dump();
    }

    static nlohmann::json Claims() {
        return {{"iss", "https://accounts.google.com"}, {"azp", "client-1.apps"}, {"aud", "client-1.apps"},
                {"sub", "1098765"}, {"iat", Now() - 10}, {"exp", Now() + 3600}};
    }
    // Signs the encoded header and claims joined by a dot. The alg argument changes only the
    // header text; the signature is made the same way whatever it says.
    static std::string Token(const nlohmann::json& claims, const std::string& kid = "k1",
                             const services_testing::TestKeyPair& keys = ProviderKeys(), const std::string& alg = "RS256") {
        const std::string signedPart = Base64Url(nlohmann::json{{"alg", alg}, {"kid", kid}, {"typ", "JWT"}}.dump()) +
                                       "." + Base64Url(claims.dump());
        return signedPart + "." + Base64Url(keys.Sign(signedPart));
    }
    // The default user id differs from the "sub" in Claims, so a test can tell which of the two
    // became the uid.
    static std::string Answer(const std::string& token, const std::string& userId = "bridge-user") {
        return LoginSDK::GoogleLoginResponse{userId, token}.ToJson();
    }

    // No frame is stepped, so the outcome has to arrive while DoLogin runs; an empty result means
    // that the caller was not answered.
    std::vector<Outcome> SignIn(bool bridgeSuccess, const std::string& message) {
        std::vector<Outcome> outcomes;
        sdk::GoogleSignInBridge::SetNextAnswer(bridgeSuccess, message);
        LoginSDK::GoogleLogin::GetInstance().DoLogin(Record(outcomes));
        return outcomes;
    }
};

}  // namespace

TEST_F(GoogleSignInTest, AVerifiedTokenSignsInAsItsSubject) {
    const auto outcomes = SignIn(true, Answer(Token(Claims())));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].text, "Google login successful");
    EXPECT_EQ(outcomes[0].response->GetUid(), "1098765");  // the token's subject, not the bridge's word
    EXPECT_EQ(sdk::GoogleSignInBridge::InitKey(), "sign-in-key");
    EXPECT_TRUE(engine::SceneObject::Find("GoogleLoginObj"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Token Payload: GoogleIdTokenPayload: \n  iss: https://accounts.google.com\n  azp: client-1.apps"));

    // A later answer without a new request reaches nobody.
    LoginSDK::GoogleLogin::GetInstance().OnLoginSuccess(Answer(Token(Claims())));
    LoginSDK::GoogleLogin::GetInstance().OnLoginFailed("late");
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(GoogleSignInTest, TokensThatDoNotVerifyAreRefused) {
    const auto otherKeys = services_testing::TestKeyPair::Generate();
    auto expired = Claims();
    expired["exp"] = Now() - 1;
    auto otherAudience = Claims();
    otherAudience["aud"] = "someone-else.apps";
    auto otherIssuer = Claims();
    otherIssuer["iss"] = "https://issuer.example";
    auto textExpiry = Claims();
    textExpiry["exp"] = "soon";
    // The claims changed after signing: the signature is that of the genuine claims.
    const std::string genuine = Token(Claims());
    auto changed = Claims();
    changed["sub"] = "0000001";
    // Header up to the first dot, new claims, then everything from the last dot on, which is the
    // old signature with its separator.
    const std::string tampered = genuine.substr(0, genuine.find('.')) + "." + Base64Url(changed.dump()) +
                                 genuine.substr(genuine.rfind('.'));

    // "another key" keeps the known id k1 but signs with a different pair, so only the signature
    // check can refuse it. "not RS256" still carries a good signature and fails on its header.
    // Cutting 8 Base64 characters takes 6 bytes off the signature.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tampered claims", tampered},
        {"expired", Token(expired)},
        {"another audience", Token(otherAudience)},
        {"another issuer", Token(otherIssuer)},
        {"expiry not a time", Token(textExpiry)},
        {"another key", Token(Claims(), "k1", otherKeys)},
        {"unknown key id", Token(Claims(), "k2")},
        {"not RS256", Token(Claims(), "k1", ProviderKeys(), "none")},
        {"signature cut", genuine.substr(0, genuine.size() - 8)},
    };
    for (const auto& [name, token] : cases) {
        SCOPED_TRACE(name);
        const auto outcomes = SignIn(true, Answer(token));
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].success);
        EXPECT_FALSE(outcomes[0].response);
        EXPECT_EQ(outcomes[0].text, "Failed to verify ID token");
    }
}

TEST_F(GoogleSignInTest, AnswersThatCannotBeReadOrFailFailWithTheirText) {
    // Each row holds the bridge's success flag, its message and the expected text. "a.b" has too
    // few parts, while "a.%%%.c" has three but a middle that is not Base64. When the bridge itself
    // fails, its message is passed on unchanged.
    const std::vector<std::tuple<bool, std::string, std::string>> cases = {
        {true, "not json", "Failed to parse Google login response"},
        {true, Answer(""), "Failed to parse ID token"},
        {true, Answer("a.b"), "Failed to parse ID token"},
        {true, Answer("a.%%%.c"), "Failed to parse ID token"},
        {false, "user cancelled", "user cancelled"},
    };
    for (const auto& [bridgeSuccess, message, text] : cases) {
        SCOPED_TRACE(message);
        const auto outcomes = SignIn(bridgeSuccess, message);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].success);
        EXPECT_EQ(outcomes[0].text, text);
    }
    // Callers get the same text for different parse failures; the log keeps the exact cause.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IdToken is empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid JWT format"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Google Login Failed: user cancelled"));
}

TEST_F(GoogleSignInTest, ClaimsDecodeWhatTheUnpaddedMiddlePartNeeds) {
    // Claims texts of every length modulo 3 give middle parts needing "==", "=" or nothing.
    for (const std::string sub : {"1", "12", "123"}) {
        // {"sub":"1"} is 11 bytes and encodes to 15 characters, one "=" short. 12 bytes give 16
        // and need nothing; 13 give 18 and need "==".
        const std::string middle = Base64Url(nlohmann::json{{"sub", sub}}.dump());
        // "h" and "s" are no real header or signature: ParseIdToken reads only the middle part and
        // verifies nothing.
        const auto claims = LoginSDK::GoogleLoginResponse{"u", "h." + middle + ".s"}.ParseIdToken();
        ASSERT_TRUE(claims) << middle.size() % 4;
        EXPECT_EQ(claims->sub, sub);
    }
}

TEST_F(GoogleSignInTest, AMissingBridgeIsLoggedAndNoAnswerComes) {
    sdk::GoogleSignInBridge::SetAvailable(false);
    const auto outcomes = SignIn(true, Answer(Token(Claims())));
    // Without the bridge class the callback is not called at all, not even with a failure; the log
    // entry is the only sign.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed:class com.abc.def.googlelogin.AndroidBriage not found"));
    EXPECT_EQ(sdk::GoogleSignInBridge::LoginCount(), 0);
}
