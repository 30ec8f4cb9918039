#pragma once
// Simulated store purchasing service: a catalogue of products with decimal prices and
// currencies, purchases with scripted outcomes, receipts in the store's unified JSON form signed
// by the signer a test installs, purchases answered "pending" delivered again at the next
// initialisation, restores per platform and subscription information. Every call is recorded.
// Main thread only: listener callbacks run inside the call that causes them (Initialize,
// InitiatePurchase, RestoreTransactions), never on another thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"

namespace sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };
const char* ProductTypeName(ProductType type);

enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* InitializationFailureReasonName(InitializationFailureReason reason);
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// One entry of the product catalogue: id, type and the ids of the product on particular stores.
struct CatalogItem {
    struct StoreId {
        std::string store;
        std::string id;
    };
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreId> storeIds;
};

// What the store lists about a product.
struct ProductMetadata {
    std::string localizedPriceString;  // "$4.99"
    std::string localizedPrice;        // the exact decimal price, "4.99"
    std::string isoCurrencyCode;       // "USD"
    std::string localizedTitle;
    std::string localizedDescription;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    // The unified receipt of the product's last purchase; empty when it has none.
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

enum class Tristate { True, False, Unsupported };

struct SubscriptionInfo {
    Tristate isSubscribed = Tristate::False;
    Tristate isExpired = Tristate::True;
    Tristate isCancelled = Tristate::True;
    Tristate isAutoRenewing = Tristate::False;
    engine::DateTime expireDate;  // local time
};

class StoreController {
public:
    const std::vector<Product>& products() const;
    // The outcome arrives through the listener's ProcessPurchase or OnPurchaseFailed.
    void InitiatePurchase(const std::string& productId);
    // Tells the store that a purchase answered Pending is now complete.
    void ConfirmPendingPurchase(const Product& product);
};

class StoreExtensions {
public:
    // The restore of the platform's store (Apple, Google Play); `onDone` hears whether it worked.
    void RestoreTransactions(const std::function<void(bool)>& onDone);
    // The Microsoft store's restore, which reports nothing.
    void RestoreTransactionsMicrosoft();
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class StoreSdk {
public:
    using Signer = std::function<std::string(const std::string& json)>;

    StoreSdk() = delete;

    // --- the game's side ---
    // Starts the service with the catalogue: the listener hears OnInitialized (then every
    // purchase still pending) or OnInitializeFailed, at once. The listener must outlive the run.
    static void Initialize(StoreListener& listener, const std::vector<CatalogItem>& catalog);
    // The subscription information read from a product's receipt; throws std::runtime_error
    // for a receipt the store cannot read.
    static std::optional<SubscriptionInfo> ReadSubscriptionInfo(const Product& product);

    // --- the test's side ---
    // What the store lists for a product id (the catalogue names which ids exist).
    static void SetProduct(const std::string& id, ProductMetadata metadata);
    // The next Initialize fails with that reason; cleared by a successful one.
    static void FailNextInitialize(std::optional<InitializationFailureReason> reason);
    // The next purchase of that id fails with that reason instead of succeeding.
    static void FailNextPurchase(const std::string& productId, PurchaseFailureReason reason);
    // Signs the purchase data (Base64 text). Without one the signature is empty.
    static void SetSigner(Signer signer);
    // The package name and the purchase time written into the next receipts.
    static void SetPackageName(std::string packageName);
    static void SetPurchaseTime(std::int64_t millisecondsSinceEpoch);
    // Replaces a product's receipt with any text (a damaged or forged receipt).
    static void SetReceipt(const std::string& productId, std::string receipt);
    static void SetSubscriptionInfo(const std::string& productId, std::optional<SubscriptionInfo> info);
    static void SetRestoreSucceeds(bool succeeds);

    // --- records ---
    static int InitializeCount();
    static std::vector<std::string> Purchases();          // ids passed to InitiatePurchase
    static std::vector<std::string> PendingPurchases();   // ids answered Pending, not confirmed
    static std::vector<std::string> Restores();           // "platform" or "microsoft"
    static const std::vector<CatalogItem>& LastCatalog();

    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
