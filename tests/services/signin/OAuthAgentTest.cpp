#include <gtest/gtest.h>

#include "platform/settings/SettingsStore.h"
#include "tests/services/signin/SignInFixture.h"

using Ridgefell::OAuthAgent;
using Ridgefell::ThirdOAuthOperation;

TEST_F(SignInTest, ASocialSignInKeepsItsTokenRecordAcrossRestartsAndDeletesItAtLogout) {
    sdk::SocialLoginSdk::SetNextLogIn(R"({"user_id":"fb-1","access_token":"EAAG-secret"})");
    std::shared_ptr<OAuthAgent> signedIn;
    int failures = 0;
    ThirdOAuthOperation::OAuth("Facebook", [&](std::shared_ptr<OAuthAgent> agent) { signedIn = agent; }, [&] { ++failures; });
    ASSERT_NE(signedIn, nullptr);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sdk::SocialLoginSdk::LogIns(), (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
    EXPECT_EQ(signedIn->GetUserId(), "fb-1");
    EXPECT_EQ(signedIn->GetToken(), "EAAG-secret");
    EXPECT_TRUE(ThirdOAuthOperation::HasLoggedIn());

    // A new record is read again, not the entries cached from the old one.
    signedIn->SaveData(R"({"user_id":"fb-2"})");
    // The new record has no access_token, so the token must now read as empty and not as the value
    // read earlier.
    EXPECT_EQ(signedIn->GetUserId(), "fb-2");
    EXPECT_EQ(signedIn->GetToken(), "");

    // Both the operation's state and the shared settings store are dropped, so the agent found
    // next can come only from what was saved.
    ThirdOAuthOperation::Reset();  // next start
    engine::SettingsStore::CloseShared();
    ASSERT_NE(ThirdOAuthOperation::LoggedAgent(), nullptr);
    EXPECT_EQ(ThirdOAuthOperation::LoggedAgent()->name(), "Facebook");
    EXPECT_EQ(ThirdOAuthOperation::LoggedAgent()->GetUserId(), "fb-2");

    ThirdOAuthOperation::LoginOut("Facebook");
    EXPECT_EQ(sdk::SocialLoginSdk::LogOutCount(), 1);
    EXPECT_FALSE(ThirdOAuthOperation::HasLoggedIn());
    EXPECT_EQ(ThirdOAuthOperation::LoggedAgent(), nullptr);
    EXPECT_FALSE(engine::SettingsStore::Player().HasKey("OAuth.Facebook"));
    // The default "unset" tells a missing key from an empty one: logout must leave this key in
    // place with empty text, while the agent's own record is removed.
    EXPECT_EQ(engine::SettingsStore::Player().GetString("OAuth.Current", "unset"), "");
    EXPECT_EQ(ThirdOAuthOperation::Control()->GetAgent("Facebook")->GetToken(), "");
}

TEST_F(SignInTest, AFailedOrUnknownSocialSignInCallsFailureOnly) {
    int completes = 0;
    int failures = 0;
    const auto complete = [&](std::shared_ptr<OAuthAgent>) { ++completes; };
    const auto failure = [&] { ++failures; };
    // No sign-in result was set in this test, so the network has no user to give.
    ThirdOAuthOperation::OAuth("Facebook", complete, failure);  // the network reports no user
    ThirdOAuthOperation::OAuth("Myspace", complete, failure);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(ThirdOAuthOperation::HasLoggedIn());
    ThirdOAuthOperation::OAuth("Myspace", nullptr, nullptr);  // no callbacks given: nothing to call
}
