#pragma once
// The purchasing facade of the scripts: one per process, made on the first GetInstance, which
// takes the IapObj already in the scene or creates one (on an object named "IapObj") from the
// product catalogue asset "IAPProductCatalog.json" of the data folder and installs the business
// event sender. Main thread only. Before the store is initialised the store operations log
// "IAP doesn't init!" and do nothing; the queries answer "Unknown", "" and 0.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/sdk/StoreSdk.h"
#include "services/iap/IapObj.h"

namespace Ridgefell {

class IapManager {
public:
    static std::shared_ptr<IapManager> GetInstance();
    // Forgets the instance (tests, or a process restart).
    static void Reset();

    bool Initialized() const;
    void SetInitSuccessProcessor(std::function<void(std::string, std::string)> processor);
    void SetRestoredSuccessProcessor(std::function<void(std::string, std::string)> processor);
    void SetProductFailedProcessor(std::function<void(std::string, std::string)> processor);
    void SetProductSuccessProcessor(std::function<void(std::string, std::string, bool)> processor);
    void BuyProduct(const std::string& productId);
    void RestoreProducts();
    void RevalidateAllReceiptsAndRestoreProducts();
    int GetBoughtCount(const std::string& productId);
    std::string GetProductPrice(const std::string& productId);
    double GetProductLocalizedPrice(const std::string& productId);
    // "" when the product is not found.
    std::string GetIsoCurrencyCode(const std::string& productId);
    const sdk::Product* GetProduct(const std::string& productId);
    bool IsSubscriptionProduct(const std::string& productId);
    std::shared_ptr<IapSubscriptionData> GetSubscriptionData(const std::string& productId);

    engine::Handle<IapObj> obj;

    // The catalogue asset read (an empty catalogue when it is missing or damaged, logged).
    static std::vector<sdk::CatalogItem> LoadCatalog();
    // An exact decimal price text ("4.99") in minor units (499); 0 for a text that is not one.
    static int MinorUnits(const std::string& decimalPrice);

private:
    static void SendBusinessEvent(const sdk::Product& product);
    static inline std::shared_ptr<IapManager> _instance;
};

}  // namespace Ridgefell
