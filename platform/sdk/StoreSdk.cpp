/*
 * Plays a store inside the process: a test fills one shared state with metadata, scripted failures
 * and receipt settings, and the listener hears the outcome within the call that caused it.
 * Initialize must come first, because it stores the listener and turns catalogue entries with
 * metadata into products. A purchase then gets an order id and a receipt and goes to
 * ProcessPurchase; when the answer is Pending, a copy waits until it is confirmed or the next
 * successful Initialize delivers it again.
 */
#include "platform/sdk/StoreSdk.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sdk {

namespace {

struct StoreState {
    StoreListener* listener = nullptr;
    std::vector<CatalogItem> catalog;
    std::vector<Product> products;
    std::map<std::string, ProductMetadata> metadata;
    std::map<std::string, std::optional<SubscriptionInfo>> subscriptions;
    std::map<std::string, PurchaseFailureReason> failNextPurchase;
    std::optional<InitializationFailureReason> failNextInitialize;
    StoreSdk::Signer signer;
    std::string packageName = "com.ridgefell.bikepark";
    std::int64_t purchaseTime = 0;
    bool restoreSucceeds = true;
    int orderSerial = 0;
    int initializeCount = 0;
    std::vector<std::string> purchases;
    std::vector<Product> pending;
    std::vector<std::string> restores;
    StoreController controller;
    StoreExtensions extensions;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// The pointer leads into the product list, so it holds only until that list grows or is reset.
// Null means that no product has the id.
Product* FindProduct(const std::string& id) {
    auto& products = State().products;
    const auto found = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
    return found == products.end() ? nullptr : &*found;
}

// The unified receipt: the store's name, the order id and the signed purchase data.
std::string MakeReceipt(const Product& product, const std::string& orderId) {
    auto& state = State();
    // The serial was raised just before this call, so order GPA.3300-1 for product p gets
    // token-1-p.
    const std::string token = "token-" + std::to_string(state.orderSerial) + "-" + product.id;
    const std::string json = nlohmann::json{{"orderId", orderId},
                                            {"packageName", state.packageName},
                                            {"productId", product.id},
                                            {"purchaseTime", state.purchaseTime},
                                            {"purchaseState", 0},
                                            {"purchaseToken", token},
                                            {"acknowledged", false}}
                                 .dump();
    // The purchase data goes in as finished text, not as nested JSON, so the signature covers
    // exactly the characters a reader gets back after parsing the payload.
    const nlohmann::json payload{{"json", json},
                                 {"signature", state.signer ? state.signer(json) : std::string()},
                                 {"skuDetails", nlohmann::json{{"productId", product.id}}.dump()}};
    return nlohmann::json{{"Payload", payload.dump()}, {"Store", "GooglePlay"}, {"TransactionID", orderId}}.dump();
}

// New and redelivered purchases both come through here. The waiting copy keeps its own receipt and
// transaction id even if the product is bought again later.
void Deliver(Product& product) {
    auto& state = State();
    if (state.listener->ProcessPurchase(product) == PurchaseProcessingResult::Pending)
        state.pending.push_back(product);
}

}  // namespace

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

const std::vector<Product>& StoreController::products() const { return State().products; }

void StoreController::InitiatePurchase(const std::string& productId) {
    auto& state = State();
    state.purchases.push_back(productId);
    Product* product = FindProduct(productId);
    if (!product) {
        state.listener->OnPurchaseFailed(Product{productId, ProductType::Consumable, {}, {}, {}},
                                         PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (const auto failure = state.failNextPurchase.find(productId); failure != state.failNextPurchase.end()) {
        // Copied out before the entry is erased, and erased before the listener hears of it, so a
        // retry from inside OnPurchaseFailed no longer meets this failure.
        const PurchaseFailureReason reason = failure->second;
        state.failNextPurchase.erase(failure);
        state.listener->OnPurchaseFailed(*product, reason);
        return;
    }
    // Only purchases that reach this point use up a number: after one success and one scripted
    // failure the next order is GPA.3300-2.
    const std::string orderId = "GPA.3300-" + std::to_string(++state.orderSerial);
    product->transactionID = orderId;
    // The receipt uses the serial raised above and must be in place before delivery, since the
    // listener receives this very product.
    product->receipt = MakeReceipt(*product, orderId);
    Deliver(*product);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    auto& pending = State().pending;
    // Matched by transaction id, not product id, so two waiting orders of one product are
    // confirmed separately. An unknown id removes nothing.
    std::erase_if(pending, [&](const Product& p) { return p.transactionID == product.transactionID; });
}

void StoreExtensions::RestoreTransactions(const std::function<void(bool)>& onDone) {
    State().restores.push_back("platform");
    if (onDone) onDone(State().restoreSucceeds);
}

void StoreExtensions::RestoreTransactionsMicrosoft() { State().restores.push_back("microsoft"); }

void StoreSdk::Initialize(StoreListener& listener, const std::vector<CatalogItem>& catalog) {
    auto& state = State();
    ++state.initializeCount;
    state.listener = &listener;
    state.catalog = catalog;
    // A scripted failure leaves the product list and the waiting purchases as they were, though
    // the listener and the catalogue are already replaced.
    if (state.failNextInitialize) {
        const auto reason = *state.failNextInitialize;
        listener.OnInitializeFailed(reason, "the store is not available");
        return;
    }
    for (const CatalogItem& item : catalog) {
        // A product known from an earlier start stays as it is, with its receipt. A repeated id
        // within the catalogue is passed over in the same way.
        if (FindProduct(item.id)) continue;
        const auto metadata = state.metadata.find(item.id);
        if (metadata == state.metadata.end()) continue;  // listed in the catalogue, not in the store
        state.products.push_back(Product{item.id, item.type, metadata->second, {}, {}});
    }
    // The products must be in the list by now, because the listener may read them through the
    // controller at once.
    listener.OnInitialized(state.controller, state.extensions);
    // What was answered Pending before is delivered again.
    auto redelivered = std::move(state.pending);
    // Emptied first, because Deliver appends to this list again when a purchase is still answered
    // Pending.
    state.pending.clear();
    for (Product& purchase : redelivered)
        if (Product* product = FindProduct(purchase.id)) {
            // The product may carry a newer or replaced receipt, so the waiting order's own one is
            // put back. With orders 1 and 2 of one product waiting, the product ends with the
            // receipt of order 2.
            product->receipt = purchase.receipt;
            product->transactionID = purchase.transactionID;
            Deliver(*product);
        }
}

std::optional<SubscriptionInfo> StoreSdk::ReadSubscriptionInfo(const Product& product) {
    // Only the form is checked: any valid JSON passes, and an empty receipt throws. The
    // information itself comes from what SetSubscriptionInfo stored under the product's id.
    if (!nlohmann::json::accept(product.receipt)) throw std::runtime_error("the receipt cannot be read");
    const auto info = State().subscriptions.find(product.id);
    return info == State().subscriptions.end() ? std::nullopt : info->second;
}

void StoreSdk::SetProduct(const std::string& id, ProductMetadata metadata) { State().metadata[id] = std::move(metadata); }
void StoreSdk::FailNextInitialize(std::optional<InitializationFailureReason> reason) {
    State().failNextInitialize = reason;
}
void StoreSdk::FailNextPurchase(const std::string& productId, PurchaseFailureReason reason) {
    State().failNextPurchase[productId] = reason;
}
void StoreSdk::SetSigner(Signer signer) { State().signer = std::move(signer); }
void StoreSdk::SetPackageName(std::string packageName) { State().packageName = std::move(packageName); }
void StoreSdk::SetPurchaseTime(std::int64_t millisecondsSinceEpoch) { State().purchaseTime = millisecondsSinceEpoch; }
void StoreSdk::SetReceipt(const std::string& productId, std::string receipt) {
    // An id without a product is ignored, so this works only after Initialize has listed it.
    if (Product* product = FindProduct(productId)) product->receipt = std::move(receipt);
}
void StoreSdk::SetSubscriptionInfo(const std::string& productId, std::optional<SubscriptionInfo> info) {
    State().subscriptions[productId] = info;
}
void StoreSdk::SetRestoreSucceeds(bool succeeds) { State().restoreSucceeds = succeeds; }

int StoreSdk::InitializeCount() { return State().initializeCount; }
std::vector<std::string> StoreSdk::Purchases() { return State().purchases; }
std::vector<std::string> StoreSdk::PendingPurchases() {
    std::vector<std::string> ids;
    for (const Product& product : State().pending) ids.push_back(product.id);
    return ids;
}
std::vector<std::string> StoreSdk::Restores() { return State().restores; }
const std::vector<CatalogItem>& StoreSdk::LastCatalog() { return State().catalog; }

// Assigned in place, so controller and extension references handed out earlier still refer to live
// objects. The listener is null afterwards, so Initialize has to run before the next purchase.
void StoreSdk::Reset() { State() = StoreState{}; }

}  // namespace sdk
