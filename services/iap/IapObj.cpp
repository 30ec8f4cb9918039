/*
 * Carries a purchase from the store's callback to the scripts, keeping a record of it on the way.
 * Init builds the per-product tables and starts the store, and OnInitialized opens the operations
 * that need the controller. A delivered purchase is verified, listed as unvalidated, then moved to
 * the validated list and counted when it is handed to the success processor. Revalidate takes the
 * same last step for records left behind, so ProcessVerifiedPurchase is the one place where
 * records move and counts grow.
 */
#include "services/iap/IapObj.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {

namespace {

constexpr const char* notInitialised = "IAP doesn't init!";

std::int64_t MillisecondsSinceEpoch() {
    // Divides ticks by 10,000 to get milliseconds: 20,000,000 ticks after the epoch give 2,000.
    // The result is comparable with a receipt's purchaseTime.
    return (engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
}

}  // namespace

void IapObj::Init(const std::vector<sdk::CatalogItem>& catalog) {
    // Keeps the object across scene changes, since the store holds a reference to it as its
    // listener.
    engine::DontDestroyOnLoad(sceneObject());
    catalog_ = catalog;
    for (const sdk::CatalogItem& item : catalog_) {
        allProductIds_.push_back(item.id);
        iapProductCatalogItemIdct_[item.id] = item;
        if (item.type == sdk::ProductType::Subscription)
            iapSubscriptionDataDict_[item.id] = std::make_shared<IapSubscriptionData>(*this, item.id);
    }
    // The tables must be filled before the store starts, because its callbacks look products up in
    // them.
    StartStore();
    RefreshAllSubscription();
}

void IapObj::StartStore() {
    engine::Log::Error("初始化IAP");
    // Cleared before the call, so that a failure reported from within Initialize is not wiped out
    // afterwards.
    initFailed_ = false;
    sdk::StoreSdk::Initialize(*this, catalog_);
}

void IapObj::OnApplicationPause(bool paused) {
    // Only a reported failure leads to another start; a start still in progress or already
    // successful is left alone.
    if (!paused && initFailed_) StartStore();
}

void IapObj::RefreshAllSubscription() { StartRoutine(UpdateAllSubscriptionsWhenReady()); }

engine::Routine IapObj::UpdateAllSubscriptionsWhenReady() {
    // Before the store is ready GetProduct returns null and each update would be skipped, so the
    // routine waits for the flag. After a failed start it goes on waiting until a later one
    // succeeds.
    co_await engine::WaitUntil{[this] { return iapInitSuccess_; }};
    for (const std::string& id : allProductIds_) UpdateSubscriptionData(id);
}

void IapObj::OnInitialized(sdk::StoreController& controller, sdk::StoreExtensions& extensions) {
    engine::Log::Error("初始化IAP成功");
    // Both pointers are set before the flag, and the flag before the processor, so a script may
    // buy or query products from inside the callback.
    controller_ = &controller;
    extensions_ = &extensions;
    iapInitSuccess_ = true;
    if (InitSuccessProcessor) InitSuccessProcessor("", "");
}

void IapObj::OnInitializeFailed(sdk::InitializationFailureReason reason) {
    engine::Log::Error("初始化失败");
    engine::Log::Error(fmt::format("Purchasing failed to initialize. Reason: {0}",
                                   sdk::InitializationFailureReasonName(reason)));
    initFailed_ = true;
}

void IapObj::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string&) {
    OnInitializeFailed(reason);
}

void IapObj::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) {
    engine::Log::Info(fmt::format("OnPurchaseFailed(Product {0}, PurchaseFailureReason {1})", product.id,
                                  sdk::PurchaseFailureReasonName(reason)));
    if (productFailedProcessor) productFailedProcessor(product.id, product.receipt);
}

std::optional<Payload_GooglePlay_json> IapObj::VerifiedPurchase(const sdk::Product& product) const {
    // The key is read from the settings for each check, so no copy of it is held here.
    const std::string publicKey = engine::SettingsStore::Framework().GetString(storePublicKeySetting);
    return IapReceiptHelper::GetVerifiedReceipt(product.receipt, product.id, publicKey);
}

sdk::PurchaseProcessingResult IapObj::ProcessPurchase(const sdk::Product& purchase) {
    const auto verified = VerifiedPurchase(purchase);
    if (!verified) {
        engine::Log::Error("PurchaseEventArgs : the receipt of " + purchase.id +
                           " does not verify with the store's key; nothing is granted");
        // Pending tells the store that the purchase is not finished, so it remains open there.
        return sdk::PurchaseProcessingResult::Pending;
    }
    engine::Log::Error("PurchaseEventArgs : " + purchase.id + " order " + verified->orderId);
    const std::string record = verified->RecordKey();
    // The store can deliver a pending purchase again, and the test keeps its record from being
    // listed twice.
    if (!unvalidatedReceipts_.Contains(purchase.id, record)) unvalidatedReceipts_.Add(purchase.id, record);
    if (!productSuccessProcessor) return sdk::PurchaseProcessingResult::Pending;
    // Complete is returned only after the processor has run; answering earlier could close a
    // purchase the scripts had not yet received.
    ProcessVerifiedPurchase(purchase.id, *verified);
    return sdk::PurchaseProcessingResult::Complete;
}

// Records, subscription data and the count change before the processor runs, so a script that
// queries from the callback already sees this purchase. A product the store does not list is still
// granted, but no business event is sent for it.
void IapObj::ProcessVerifiedPurchase(const std::string& productId, const Payload_GooglePlay_json& purchase) {
    const sdk::Product* product = GetProduct(productId);
    const std::string record = purchase.RecordKey();
    unvalidatedReceipts_.Remove(productId, record);
    validatedReceipts_.Add(productId, record);
    if (product && product->type == sdk::ProductType::Subscription) UpdateSubscriptionData(productId);
    boughtCounts_.Add(productId);
    if (productSuccessProcessor)
        productSuccessProcessor(productId, purchase.orderId, MillisecondsSinceEpoch() - purchase.purchaseTime > 120000);
    if (!product) {
        engine::Log::Error("找不到要发送购买事件的 product: " + productId);
        return;
    }
    engine::Log::Error("purchase processed: " + productId + " order " + purchase.orderId);
    if (productBoughtEvent) productBoughtEvent(*product);
}

const sdk::Product* IapObj::GetProduct(const std::string& productId) {
    if (!iapInitSuccess_) {
        engine::Log::Error(notInitialised);
        return nullptr;
    }
    // Searches the controller's list and returns a pointer into it, which the caller does not own.
    for (const sdk::Product& product : controller_->products())
        if (product.id == productId) return &product;
    return nullptr;
}

void IapObj::BuyProduct(const std::string& productId) {
    if (!iapInitSuccess_) {
        engine::Log::Error(notInitialised);
        return;
    }
    controller_->InitiatePurchase(productId);
}

void IapObj::RestoreProducts() {
    if (!iapInitSuccess_) {
        engine::Log::Error(notInitialised);
        return;
    }
    const std::string& platform = engine::Application::platform();
    // These are the engine's own platform names, not the short ones of VoDevice::platform. The
    // Microsoft call takes no callback, so that branch does not reach OnTransactionsRestored from
    // here.
    if (platform == "WSAPlayerX86" || platform == "WSAPlayerX64" || platform == "WSAPlayerARM") {
        extensions_->RestoreTransactionsMicrosoft();
    } else if (platform == "IPhonePlayer" || platform == "OSXPlayer" || platform == "tvOS" || platform == "Android") {
        extensions_->RestoreTransactions([this](bool success) { OnTransactionsRestored(success); });
    } else {
        engine::Log::Warning(platform + " is not a supported platform for the Codeless IAP restore button.");
    }
}

void IapObj::OnTransactionsRestored(bool success) {
    engine::Log::Info(std::string("Transactions restored: ") + (success ? "True" : "False"));
    if (success && RestoredSuccessProcessor) RestoredSuccessProcessor("", "");
}

void IapObj::RevalidateAllReceiptsAndRestoreProducts() { StartRoutine(Revalidate()); }

// False for consumables, which would otherwise be granted again at each re-check, and for ids
// outside the catalogue.
bool IapObj::KeepsPurchases(const std::string& productId) const {
    const auto item = iapProductCatalogItemIdct_.find(productId);
    return item != iapProductCatalogItemIdct_.end() && item->second.type != sdk::ProductType::Consumable;
}

// Contains no wait, so once running it goes through both loops in one step. Finished purchases are
// announced first and pending ones processed second; the other way round, a purchase processed
// here could be announced twice in one run.
engine::Routine IapObj::Revalidate() {
    if (!iapInitSuccess_) {
        engine::Log::Error(notInitialised);
        co_return;
    }
    RestoreProducts();
    // A product is announced again only if it is kept, has been counted and has a validated
    // record. The fixed text stands in the place of an order id, and false means not late.
    for (const std::string& id : allProductIds_)
        if (KeepsPurchases(id) && boughtCounts_.Get(id) > 0 && !validatedReceipts_.Get(id).empty() &&
            productSuccessProcessor)
            productSuccessProcessor(id, "Restore_Validate_Android", false);
    // Recorded purchases still pending are processed from the store's receipt of the product.
    for (const std::string& id : allProductIds_) {
        for (const std::string& record : unvalidatedReceipts_.Get(id)) {
            const sdk::Product* product = GetProduct(id);
            const auto verified = product ? VerifiedPurchase(*product) : std::nullopt;
            // A product carries one receipt, so of several records only the one with the same key
            // can be processed. With records A and B and a receipt for B, A stays in the
            // unvalidated list.
            if (!verified || verified->RecordKey() != record || !productSuccessProcessor) continue;
            ProcessVerifiedPurchase(id, *verified);
            // Confirmed last, so that a purchase whose processing is interrupted stays pending
            // with the store.
            controller_->ConfirmPendingPurchase(*product);
        }
    }
}

void IapObj::UpdateSubscriptionData(const std::string& productId) {
    const sdk::Product* product = GetProduct(productId);
    // Both sources must agree: the store has to report a subscription, and the catalogue must have
    // created a record for it in Init.
    if (!product || product->type != sdk::ProductType::Subscription) return;
    if (const auto record = iapSubscriptionDataDict_.find(productId); record != iapSubscriptionDataDict_.end())
        record->second->UpdateData();
}

bool IapObj::IsSubscriptionProduct(const std::string& productId) const {
    // Answers from the catalogue alone, so it works before the store is ready.
    return iapSubscriptionDataDict_.contains(productId);
}

std::shared_ptr<IapSubscriptionData> IapObj::GetSubscriptionData(const std::string& productId) {
    const auto record = iapSubscriptionDataDict_.find(productId);
    if (record == iapSubscriptionDataDict_.end()) {
        engine::Log::Error("没有商品订阅数据:" + productId);
        return nullptr;
    }
    return record->second;
}

std::vector<std::string> IapObj::GetReceiptRecords(const std::string& productId, bool validated) {
    return (validated ? validatedReceipts_ : unvalidatedReceipts_).Get(productId);
}

}  // namespace Ridgefell
