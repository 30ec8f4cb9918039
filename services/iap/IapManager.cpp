/*
 * Gives callers one shared entry to purchasing and forwards their requests to an IapObj, which
 * does the store work. The first GetInstance finds or builds that object, and a built one receives
 * the parsed catalogue and a sender that reports purchases to the analytics SDK. Queries about
 * price and currency go through GetProduct and turn a missing product into a neutral answer. Each
 * forwarder tests obj first, so without an IapObj a command does nothing and a query returns its
 * fallback.
 */
#include "services/iap/IapManager.h"

#include <cctype>
#include <charconv>

#include "platform/engine/Application.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"
#include "platform/sdk/DesignEventSdk.h"

namespace Ridgefell {

namespace {

// Matches the exact spelling, so "subscription" in lower case, a missing type and an unknown name
// all become Consumable.
sdk::ProductType TypeNamed(const std::string& name) {
    if (name == "NonConsumable") return sdk::ProductType::NonConsumable;
    if (name == "Subscription") return sdk::ProductType::Subscription;
    return sdk::ProductType::Consumable;
}

}  // namespace

std::shared_ptr<IapManager> IapManager::GetInstance() {
    if (_instance) return _instance;
    _instance = std::make_shared<IapManager>();
    _instance->obj = engine::FindFirstObjectByType<IapObj>();
    // An IapObj found in the scene is used as it stands: Init would append its product ids again
    // and start the store a second time.
    if (_instance->obj) return _instance;
    _instance->obj = engine::SceneObject::Create("IapObj")->AddComponent<IapObj>();
    _instance->obj->Init(LoadCatalog());
    _instance->obj->productBoughtEvent = &IapManager::SendBusinessEvent;
    return _instance;
}

// Callers that still hold the shared pointer keep the old facade, and nothing here destroys the
// IapObj in the scene.
void IapManager::Reset() { _instance.reset(); }

std::vector<sdk::CatalogItem> IapManager::LoadCatalog() {
    const std::string path = engine::Application::dataPath() + "/IAPProductCatalog.json";
    const auto text = engine::WholeFile::ReadIfPresent(path, engine::FileKind::Asset);
    std::vector<sdk::CatalogItem> catalog;
    if (!text) return catalog;
    const auto json = engine::BoundedJson::Parse(*text, path);
    // The order of the tests matters: operator[] on a constant JSON value requires the key to
    // exist, so contains must come first.
    if (!json.is_object() || !json.contains("products") || !json["products"].is_array()) {
        engine::Log::Error("The product catalog " + path + " is not a catalog; no products are sold");
        return catalog;
    }
    for (const auto& entry : json["products"]) {
        // An entry without a text id is skipped alone; the products around it are still loaded.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        sdk::CatalogItem item{entry["id"].get<std::string>(), TypeNamed(entry.value("type", "")), {}};
        // Store-specific ids are optional, and a product without them stays in the catalogue with
        // an empty list.
        if (entry.contains("storeIDs") && entry["storeIDs"].is_array())
            for (const auto& storeId : entry["storeIDs"])
                if (storeId.is_object())
                    item.storeIds.push_back({storeId.value("store", ""), storeId.value("id", "")});
        catalog.push_back(std::move(item));
    }
    return catalog;
}

// Works on the digits as integers, so no binary rounding can shift a cent. Without a point, find
// gives npos and substr takes the entire text as the whole part: "4" becomes 400.
int IapManager::MinorUnits(const std::string& decimalPrice) {
    const auto point = decimalPrice.find('.');
    const std::string whole = decimalPrice.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : decimalPrice.substr(point + 1);
    // Padding before cutting gives exactly two digits: "4.5" goes from "5" through "500" to "50"
    // and yields 450, while "4.999" yields 499.
    fraction = (fraction + "00").substr(0, 2);  // cents; finer digits are dropped
    int units = 0;
    int cents = 0;
    const auto wholeEnd = whole.data() + whole.size();
    // The parse must reach the end of the text, not just start well: "1,234.50" stops at the comma
    // and gives 0, as does ".99" with its empty whole part.
    if (whole.empty() || std::from_chars(whole.data(), wholeEnd, units).ptr != wholeEnd) return 0;
    if (std::from_chars(fraction.data(), fraction.data() + 2, cents).ptr != fraction.data() + 2) return 0;
    return units * 100 + cents;
}

// Called through productBoughtEvent after a purchase has been processed. The braces fill the SDK's
// event by position, so the order of the values must match its fields.
void IapManager::SendBusinessEvent(const sdk::Product& product) {
    sdk::DesignEventSdk::AddBusinessEventGooglePlay({product.metadata.isoCurrencyCode,
                                                    MinorUnits(product.metadata.localizedPrice),
                                                    product.metadata.localizedDescription, product.id,
                                                    sdk::ProductTypeName(product.type), product.receipt,
                                                    product.transactionID});
}

bool IapManager::Initialized() const { return obj && obj->iapInitSuccess(); }
// The store's start calls the processor held at that moment. One installed later misses the call,
// so such a caller has to ask Initialized as well.
void IapManager::SetInitSuccessProcessor(std::function<void(std::string, std::string)> processor) {
    if (obj) obj->InitSuccessProcessor = std::move(processor);
}
void IapManager::SetRestoredSuccessProcessor(std::function<void(std::string, std::string)> processor) {
    if (obj) obj->RestoredSuccessProcessor = std::move(processor);
}
void IapManager::SetProductFailedProcessor(std::function<void(std::string, std::string)> processor) {
    if (obj) obj->productFailedProcessor = std::move(processor);
}
// Installing a processor does not replay purchases recorded while there was none;
// RevalidateAllReceiptsAndRestoreProducts goes through those.
void IapManager::SetProductSuccessProcessor(std::function<void(std::string, std::string, bool)> processor) {
    if (obj) obj->productSuccessProcessor = std::move(processor);
}
void IapManager::BuyProduct(const std::string& productId) {
    if (obj) obj->BuyProduct(productId);
}
void IapManager::RestoreProducts() {
    if (obj) obj->RestoreProducts();
}
void IapManager::RevalidateAllReceiptsAndRestoreProducts() {
    if (obj) obj->RevalidateAllReceiptsAndRestoreProducts();
}
int IapManager::GetBoughtCount(const std::string& productId) { return obj ? obj->GetBoughtCount(productId) : 0; }

// The pointer refers to the store's own product, so the caller must not delete it and must test it
// for null.
const sdk::Product* IapManager::GetProduct(const std::string& productId) {
    return obj ? obj->GetProduct(productId) : nullptr;
}

std::string IapManager::GetProductPrice(const std::string& productId) {
    const sdk::Product* product = GetProduct(productId);
    return product ? product->metadata.localizedPriceString : "Unknown";
}

double IapManager::GetProductLocalizedPrice(const std::string& productId) {
    const sdk::Product* product = GetProduct(productId);
    double price = 0;
    if (product) {
        const std::string& text = product->metadata.localizedPrice;
        // from_chars ignores the locale and expects a point as the decimal sign. It reads a
        // leading number only, and a text that starts otherwise, such as "$4.99", leaves the price
        // at 0.
        std::from_chars(text.data(), text.data() + text.size(), price);
    }
    return price;
}

std::string IapManager::GetIsoCurrencyCode(const std::string& productId) {
    const sdk::Product* product = GetProduct(productId);
    return product ? product->metadata.isoCurrencyCode : "";
}

bool IapManager::IsSubscriptionProduct(const std::string& productId) {
    return obj && obj->IsSubscriptionProduct(productId);
}

std::shared_ptr<IapSubscriptionData> IapManager::GetSubscriptionData(const std::string& productId) {
    return obj ? obj->GetSubscriptionData(productId) : nullptr;
}

}  // namespace Ridgefell
