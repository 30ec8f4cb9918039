/*
 * Takes one subscription from never bought to active to ended. The receipt and the store's
 * information decide its state, and the callback fires on changes only.
 */
#include <gtest/gtest.h>

#include "tests/services/iap/IapFixture.h"

TEST_F(IapTest, ASubscriptionFollowsTheStoresInformationAndEndsWhenItsReceiptGoes) {
    std::vector<bool> changes;
    RecordSuccesses();
    const auto vip = Iap().GetSubscriptionData("vip");
    ASSERT_NE(vip, nullptr);
    vip->onSubscriptionStateChange = [&](bool subscribed) { changes.push_back(subscribed); };
    EXPECT_FALSE(vip->IsSubscribed());  // never bought
    EXPECT_EQ(vip->GetRemainTime(), 0.0);

    sdk::SubscriptionInfo info;
    info.isSubscribed = sdk::Tristate::True;
    info.isExpired = sdk::Tristate::False;
    info.isCancelled = sdk::Tristate::Unsupported;
    info.expireDate = engine::DateTime::Now().AddDays(30);
    sdk::StoreSdk::SetSubscriptionInfo("vip", info);
    Iap().BuyProduct("vip");
    EXPECT_TRUE(vip->IsSubscribed());
    // Thirty days are 2,592,000 seconds; the tolerance of 5 covers the time the test itself takes.
    EXPECT_NEAR(vip->GetRemainTime(), 30 * 86400.0, 5.0);
    EXPECT_EQ(vip->GetExpireDate().Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(changes, std::vector<bool>{true});

    sdk::StoreSdk::SetReceipt("vip", "");
    // The refresh is given two frames to take effect before the state is read.
    Iap().obj->RefreshAllSubscription();
    driver.Step(0.1f);
    driver.Step(0.1f);
    EXPECT_FALSE(vip->IsSubscribed());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // A receipt the store cannot read counts as none and is logged.
    sdk::StoreSdk::SetReceipt("vip", "{damaged");
    vip->UpdateData();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "更新订阅数据错误:"));
    // Already unsubscribed, so the unreadable receipt causes no third callback.
    EXPECT_EQ(changes.size(), 2u);
    // A consumable has no subscription data: the result is null and an error is logged.
    EXPECT_EQ(Iap().GetSubscriptionData("coins"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有商品订阅数据:coins"));
}
