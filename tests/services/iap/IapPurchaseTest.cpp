/*
 * Runs purchases through the facade against the store SDK and checks what each outcome leaves
 * behind: bought counts, receipt records, pending purchases, business events and processor calls.
 * A receipt is first verified against the store's public key. A verified one is then recorded, and
 * it counts as bought and is confirmed to the store once a success processor takes it. The first
 * Iap() call in a case starts the facade, so whatever shapes the start, such as a failing
 * initialization or another platform, has to be set before it. Order numbers rise by one with each
 * purchase a fresh store makes, which lets the cases tell a redelivery from a new purchase.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ApplicationPause.h"
#include "tests/services/iap/IapFixture.h"

using Ridgefell::IapManager;
using Ridgefell::IapReceiptHelper;
using Success = std::tuple<std::string, std::string, bool>;

// Covers the full path of a good purchase with a processor in place: verify, record, report,
// count, send the event, confirm.
TEST_F(IapTest, APurchaseIsCountedRecordedByKeyAndReportedWithItsBusinessEvent) {
    RecordSuccesses();
    Iap().BuyProduct("coins");

    // The first order of a fresh store ends in 1. The flag is false because SetUp stamps purchases
    // with the current time.
    EXPECT_EQ(successes, (std::vector<Success>{{"coins", "GPA.3300-1", false}}));
    EXPECT_EQ(Iap().GetBoughtCount("coins"), 1);
    // The fallback of -1 tells a missing key from a stored count of 0.
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("K7IapBoughtCountCsCoins", -1), -1);  // keys carry the id as given
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("K7IapBoughtCountCscoins"), 1);
    // The flag picks the list: false for receipts still waiting for a processor, true for those
    // already granted. A record moves from the first to the second, so it must not be in both.
    EXPECT_TRUE(Iap().obj->GetReceiptRecords("coins", false).empty());
    const auto validated = Iap().obj->GetReceiptRecords("coins", true);
    ASSERT_EQ(validated.size(), 1u);
    const auto purchase = IapReceiptHelper::GetGooglePlayReceipt(Iap().GetProduct("coins")->receipt);
    ASSERT_TRUE(purchase);
    EXPECT_EQ(validated[0], purchase->RecordKey());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the record key begins with the order id and a colon.
    EXPECT_EQ(validated[0].rfind("GPA.3300-1:", 0), 0u);
    // Neither the receipt nor the purchase token is kept in the clear or logged.
    const std::string stored = Ridgefell::VoPrefs::GetString("K7IapValidatedReceiptsCscoins");
    // An empty token would be found at position 0 and fail here, so the check also needs the
    // parsed receipt to carry a token.
    EXPECT_EQ(stored.find(purchase->purchaseToken), std::string::npos);
    EXPECT_TRUE(NeverLogged(purchase->purchaseToken));
    EXPECT_TRUE(NeverLogged(Iap().GetProduct("coins")->receipt));
    // Nothing pending means the facade has confirmed the purchase, so the store won't deliver it
    // at the next start.
    EXPECT_TRUE(sdk::StoreSdk::PendingPurchases().empty());

    const auto& events = sdk::DesignEventSdk::BusinessEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].currency, "USD");
    // The decimal price "4.99" goes out as 499 minor units. The item type below is filled with the
    // product's description, and the signature field with the order id rather than the receipt's
    // signature.
    EXPECT_EQ(events[0].amount, 499);
    EXPECT_EQ(events[0].itemType, "A bag of coins");
    EXPECT_EQ(events[0].itemId, "coins");
    EXPECT_EQ(events[0].cartType, "Consumable");
    EXPECT_EQ(events[0].signature, "GPA.3300-1");
}

// Age changes only the flag handed to the processor: at three minutes, past the limit of two, the
// purchase is still granted, with true as the third value.
TEST_F(IapTest, APurchaseDeliveredMoreThanTwoMinutesAfterItWasMadeIsFlaggedOld) {
    RecordSuccesses();
    sdk::StoreSdk::SetPurchaseTime(NowMs() - 3 * 60 * 1000);
    Iap().BuyProduct("noads");
    EXPECT_EQ(successes, (std::vector<Success>{{"noads", "GPA.3300-1", true}}));
}

// Digits past the second decimal are cut, not rounded, so "19.999" gives 1999 and not 2000.
// Missing decimals count as zeros, so "1.5" gives 150 and "10" gives 1000. Text without a leading
// number gives 0.
TEST_F(IapTest, PricesInMinorUnitsAreExactDecimals) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"4.99", 499}, {"0.99", 99}, {"2.50", 250}, {"10", 1000}, {"1.5", 150}, {"19.999", 1999}, {"", 0}, {"x.99", 0}};
    for (const auto& [text, units] : cases) EXPECT_EQ(IapManager::MinorUnits(text), units) << text;
}

// Receipts that must never grant anything: each leaves counts and lists untouched, calls no
// processor, sends no event, and stays pending with the store.
TEST_F(IapTest, ReceiptsThatDoNotVerifyAreRefusedBeforeAnyRecordChanges) {
    // A valid key pair that isn't the one in the settings: its signatures are well formed, so only
    // the check against the configured key can refuse them.
    const auto otherKeys = services_testing::TestKeyPair::Generate();
    const auto resign = [](const std::string& json, const services_testing::TestKeyPair& keys) {
        return Vostra::Base64::Encode(keys.Sign(json));
    };
    using Signer = sdk::StoreSdk::Signer;
    // Each signer replaces just the signature; the receipt's own JSON stays as the store wrote it.
    const std::vector<std::pair<std::string, Signer>> forgers = {
        {"signed by another key", [&](const std::string& json) { return resign(json, otherKeys); }},
        {"no signature", [](const std::string&) { return std::string(); }},
        {"signature not Base64", [](const std::string&) { return std::string("not*base64"); }},
        {"data changed after signing",
         [&](const std::string& json) {
             // The right key signs here, but over a changed order id, so the signature doesn't
             // match the bytes in the receipt.
             auto data = nlohmann::json::parse(json);
             data["orderId"] = "GPA.forged";
             return resign(data.dump(), StoreKeys());  // signs other data than the receipt carries
         }},
    };
    RecordSuccesses();
    // The four refused purchases still use up orders 1 to 4, which is why the good one further
    // down is GPA.3300-5.
    for (const auto& [name, signer] : forgers) {
        SCOPED_TRACE(name);
        sdk::StoreSdk::SetSigner(signer);
        Iap().BuyProduct("noads");
    }
    // Receipts that are not receipts at all, handed to the listener as the store would.
    sdk::StoreSdk::SetSigner([](const std::string& json) { return Vostra::Base64::Encode(StoreKeys().Sign(json)); });
    // No text, cut-off JSON, an array where an object is expected, and an envelope whose inner
    // JSON doesn't parse. Each has to end as Pending, not as an exception out of the listener.
    for (const std::string receipt : {"", "{", "[]", R"({"Payload":"{\"json\":\"nope\"}"})"}) {
        SCOPED_TRACE(receipt);
        // Works on a copy, so the product held by the store keeps its own receipt.
        sdk::Product product = *Iap().GetProduct("noads");
        product.receipt = receipt;
        EXPECT_EQ(Iap().obj->ProcessPurchase(product), sdk::PurchaseProcessingResult::Pending);
    }
    // A genuine receipt of one product presented for another.
    Iap().BuyProduct("coins");
    // The signature of this receipt is valid, so the refusal has to come from comparing the
    // product in the receipt with the product presented.
    sdk::Product wrong = *Iap().GetProduct("coins");
    wrong.id = "noads";
    EXPECT_EQ(Iap().obj->ProcessPurchase(wrong), sdk::PurchaseProcessingResult::Pending);

    EXPECT_EQ(successes, (std::vector<Success>{{"coins", "GPA.3300-5", false}}));
    EXPECT_EQ(Iap().GetBoughtCount("noads"), 0);
    EXPECT_TRUE(Iap().obj->GetReceiptRecords("noads", false).empty());
    EXPECT_TRUE(Iap().obj->GetReceiptRecords("noads", true).empty());
    EXPECT_EQ(sdk::DesignEventSdk::BusinessEvents().size(), 1u);
    // One entry per refused purchase, not per product. The direct ProcessPurchase calls above add
    // none, since the store took no part in them.
    EXPECT_EQ(sdk::StoreSdk::PendingPurchases(), (std::vector<std::string>(4, "noads")));
}

// With no key to verify against, a correctly signed receipt is refused just like a forged one.
TEST_F(IapTest, WithoutTheStoresKeyNothingIsGranted) {
    engine::SettingsStore::Framework().DeleteKey(Ridgefell::IapObj::storePublicKeySetting);
    RecordSuccesses();
    Iap().BuyProduct("coins");
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(Iap().GetBoughtCount("coins"), 0);
}

TEST_F(IapTest, APurchaseWithoutSuccessProcessorStaysPendingUntilTheRecheckDeliversIt) {
    // Starts the facade with no processor set, the state this case depends on.
    Iap();
    Iap().BuyProduct("noads");
    EXPECT_EQ(Iap().GetBoughtCount("noads"), 0);
    // The receipt is verified and kept in the waiting list, while the count stays 0 and the store
    // keeps the purchase pending.
    EXPECT_EQ(Iap().obj->GetReceiptRecords("noads", false).size(), 1u);
    EXPECT_EQ(sdk::StoreSdk::PendingPurchases(), std::vector<std::string>{"noads"});

    // Next start: the store delivers it again before the scripts have set their processor.
    Restart();
    // The first call after Restart() starts a new facade, and the store redelivers during that
    // start. The receipt already has a record, so no second one is added.
    Iap();
    EXPECT_EQ(Iap().GetBoughtCount("noads"), 0);
    EXPECT_EQ(Iap().obj->GetReceiptRecords("noads", false).size(), 1u);  // recorded once
    RecordSuccesses();
    Iap().RevalidateAllReceiptsAndRestoreProducts();

    // Still order 1: this is the first purchase delivered again, not a new one.
    EXPECT_EQ(successes, (std::vector<Success>{{"noads", "GPA.3300-1", false}}));
    EXPECT_EQ(Iap().GetBoughtCount("noads"), 1);
    EXPECT_TRUE(Iap().obj->GetReceiptRecords("noads", false).empty());
    EXPECT_EQ(Iap().obj->GetReceiptRecords("noads", true).size(), 1u);
    EXPECT_TRUE(sdk::StoreSdk::PendingPurchases().empty());  // confirmed to the store

    // Confirmed: the start after that delivers nothing again.
    Restart();
    // The list belongs to the fixture and outlives Restart(), so the earlier report has to be
    // removed first.
    successes.clear();
    RecordSuccesses();
    EXPECT_EQ(Iap().GetBoughtCount("noads"), 1);
    EXPECT_TRUE(successes.empty());
}

TEST_F(IapTest, TheRecheckReportsKeptPurchasesOnlyAndBeforeThePendingOnes) {
    RecordSuccesses();
    Iap().BuyProduct("coins");
    Iap().BuyProduct("noads");
    // An empty processor counts as none, which leaves the next purchase pending.
    Iap().SetProductSuccessProcessor({});
    Iap().BuyProduct("vip");  // pending
    successes.clear();
    RecordSuccesses();
    sdk::StoreSdk::SetRestoreSucceeds(true);
    std::vector<std::string> restored;
    Iap().SetRestoredSuccessProcessor([&](std::string a, std::string b) { restored.push_back(a + b); });

    Iap().RevalidateAllReceiptsAndRestoreProducts();

    // The consumable coins are not reported again. The kept noads comes first, with a fixed text
    // in place of its order id, then the pending vip with its real order, the third of this store.
    EXPECT_EQ(successes, (std::vector<Success>{{"noads", "Restore_Validate_Android", false},
                                               {"vip", "GPA.3300-3", false}}));
    EXPECT_EQ(restored, std::vector<std::string>{""});
    EXPECT_EQ(sdk::StoreSdk::Restores(), std::vector<std::string>{"platform"});
}

TEST_F(IapTest, AFailedPurchaseReachesOnlyTheFailureProcessor) {
    RecordSuccesses();
    std::vector<std::string> failures;
    Iap().SetProductFailedProcessor([&](std::string id, std::string) { failures.push_back(id); });
    // Set before buying, because it applies to the next purchase of this product.
    sdk::StoreSdk::FailNextPurchase("coins", sdk::PurchaseFailureReason::UserCancelled);
    Iap().BuyProduct("coins");
    EXPECT_EQ(failures, std::vector<std::string>{"coins"});
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(Iap().GetBoughtCount("coins"), 0);
    // A cancelled purchase is logged at Info, not as an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnPurchaseFailed(Product coins, PurchaseFailureReason UserCancelled)"));
}

TEST_F(IapTest, BeforeTheStoreStartsQueriesAnswerDefaultsAndAResumeStartsItAgain) {
    // Has to come before the first Iap(), which is what triggers the initialization.
    sdk::StoreSdk::FailNextInitialize(sdk::InitializationFailureReason::PurchasingUnavailable);
    EXPECT_FALSE(Iap().Initialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Purchasing failed to initialize. Reason: PurchasingUnavailable"));
    // Drops the start error, so the count below holds just the calls that follow.
    log.Clear();
    EXPECT_EQ(Iap().GetProductPrice("coins"), "Unknown");
    EXPECT_EQ(Iap().GetIsoCurrencyCode("coins"), "");
    EXPECT_EQ(Iap().GetProductLocalizedPrice("coins"), 0.0);
    Iap().BuyProduct("coins");
    Iap().RestoreProducts();
    // One error for each of the five calls: three queries, the purchase and the restore. None of
    // them reaches the store.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IAP doesn't init!"));
    EXPECT_TRUE(sdk::StoreSdk::Purchases().empty());

    // Going into pause starts nothing; the attempt is made on the resume, and only while the store
    // isn't running.
    engine::ApplicationPause::Report(true);
    EXPECT_EQ(sdk::StoreSdk::InitializeCount(), 1);
    // Withdraws the failure, so that the resume can succeed.
    sdk::StoreSdk::FailNextInitialize(std::nullopt);
    engine::ApplicationPause::Report(false);
    EXPECT_EQ(sdk::StoreSdk::InitializeCount(), 2);
    EXPECT_TRUE(Iap().Initialized());
    EXPECT_EQ(Iap().GetProductPrice("coins"), "$4.99");
    EXPECT_EQ(Iap().GetIsoCurrencyCode("vip"), "EUR");
    EXPECT_DOUBLE_EQ(Iap().GetProductLocalizedPrice("vip"), 2.5);
    EXPECT_EQ(Iap().GetIsoCurrencyCode("unknown"), "");
    engine::ApplicationPause::Report(false);
    EXPECT_EQ(sdk::StoreSdk::InitializeCount(), 2);  // started: no further start
}

TEST_F(IapTest, RestoresFollowThePlatform) {
    std::vector<std::string> restored;
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Android", {"platform"}}, {"IPhonePlayer", {"platform"}}, {"WSAPlayerX64", {"microsoft"}}, {"LinuxPlayer", {}}};
    for (const auto& [platform, expected] : cases) {
        SCOPED_TRACE(platform);
        // The platform is changed before the round's first Iap(), so the facade starts under it.
        auto info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
        Restart();
        // Empties the list of restores, so each platform is compared with its own calls alone.
        sdk::StoreSdk::Reset();
        sdk::StoreSdk::SetProduct("coins", {"$4.99", "4.99", "USD", "Coins", "A bag of coins"});
        Iap().RestoreProducts();
        EXPECT_EQ(sdk::StoreSdk::Restores(), expected);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LinuxPlayer is not a supported platform"));
}
