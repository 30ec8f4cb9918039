#pragma once
// The listener of the store's purchasing service and the keeper of the purchase records. It
// starts the store from the product catalogue, records and processes purchases, restores, and
// re-checks recorded receipts; the scripts hear of each purchase through the processors they
// install. A purchase is granted only when its receipt's signature verifies with the store's
// public key (the framework setting "IapStorePublicKey", PEM) and names the product; a receipt
// that does not is refused before any record changes and stays with the store as pending.
// While the scripts have installed no success processor a verified purchase is recorded and
// left pending; the re-check (or the store's next delivery) processes it. Main thread only: the
// store calls back on it, as do the scripts and the frame-stepped routines.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ApplicationPause.h"
#include "platform/engine/Component.h"
#include "platform/sdk/StoreSdk.h"
#include "services/iap/IapReceiptHelper.h"
#include "services/iap/IapRecords.h"
#include "services/iap/IapSubscriptionData.h"

namespace Ridgefell {

class IapObj : public engine::Component, public sdk::StoreListener {
public:
    static constexpr const char* storePublicKeySetting = "IapStorePublicKey";

    // Creates the records, starts the store with the catalogue and the subscription refresh.
    void Init(const std::vector<sdk::CatalogItem>& catalog);

    bool iapInitSuccess() const { return iapInitSuccess_; }
    const std::vector<std::string>& allProductIds() const { return allProductIds_; }

    std::function<void(std::string, std::string)> InitSuccessProcessor;
    std::function<void(std::string, std::string)> RestoredSuccessProcessor;
    std::function<void(std::string, std::string, bool)> productSuccessProcessor;
    std::function<void(std::string, std::string)> productFailedProcessor;
    std::function<void(const sdk::Product&)> productBoughtEvent;

    // The store product of that id; none (logged) before initialisation and for an unknown id.
    const sdk::Product* GetProduct(const std::string& productId);
    void BuyProduct(const std::string& productId);
    void RestoreProducts();
    void RevalidateAllReceiptsAndRestoreProducts();
    void RefreshAllSubscription();
    bool IsSubscriptionProduct(const std::string& productId) const;
    // None (logged) for a product without a subscription record.
    std::shared_ptr<IapSubscriptionData> GetSubscriptionData(const std::string& productId);
    int GetBoughtCount(const std::string& productId) { return boughtCounts_.Get(productId); }
    std::vector<std::string> GetReceiptRecords(const std::string& productId, bool validated);

    // The engine's pause report: a store that failed to start is started again on resume.
    void OnApplicationPause(bool paused);

    // The store's callbacks.
    void OnInitialized(sdk::StoreController& controller, sdk::StoreExtensions& extensions) override;
    void OnInitializeFailed(sdk::InitializationFailureReason reason) override;
    void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override;
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::Product& purchase) override;
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) override;
    void OnTransactionsRestored(bool success);

private:
    void StartStore();
    engine::Routine UpdateAllSubscriptionsWhenReady();
    engine::Routine Revalidate();
    void UpdateSubscriptionData(const std::string& productId);
    std::optional<Payload_GooglePlay_json> VerifiedPurchase(const sdk::Product& product) const;
    void ProcessVerifiedPurchase(const std::string& productId, const Payload_GooglePlay_json& purchase);
    bool KeepsPurchases(const std::string& productId) const;

    sdk::StoreController* controller_ = nullptr;   // the store's, valid once initialised
    sdk::StoreExtensions* extensions_ = nullptr;
    bool iapInitSuccess_ = false;
    bool initFailed_ = false;
    std::vector<sdk::CatalogItem> catalog_;
    std::vector<std::string> allProductIds_;
    std::map<std::string, sdk::CatalogItem> iapProductCatalogItemIdct_;
    std::map<std::string, std::shared_ptr<IapSubscriptionData>> iapSubscriptionDataDict_;
    IapBoughtCounts boughtCounts_;
    IapReceiptsOfStatus unvalidatedReceipts_{"Unvalidated"};
    IapReceiptsOfStatus validatedReceipts_{"Validated"};
    // Last, so that it stops listening before the rest goes.
    engine::ApplicationPause::Listening pauseListening_{[this](bool paused) { OnApplicationPause(paused); }};
};

}  // namespace Ridgefell
