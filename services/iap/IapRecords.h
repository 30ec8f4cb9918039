#pragma once
// The purchase records kept across restarts, per product id: the purchase count and the receipt
// lists of one status ("Unvalidated": recorded, not processed yet; "Validated": processed). Each
// value is a persistent property created on first use and cached; every change is written back
// at once. A receipt list holds purchase record keys (IapReceiptHelper), never receipts. Main
// thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/observable/PersistentProperty.h"

namespace Ridgefell {

// The stored form of a receipt list: {"receipts": [...]}.
struct Receipts {
    std::vector<std::string> receipts;

    static Receipts GetNull() { return {}; }
    std::string ToJson() const;
    // A text that is not such a record reads as an empty list.
    static Receipts FromJson(const std::string& json);
};

class IapBoughtCounts {
public:
    int Get(const std::string& productId);
    void Add(const std::string& productId, int amount = 1);

private:
    IntPersistentProperty& Count(const std::string& productId);
    std::map<std::string, std::shared_ptr<IntPersistentProperty>> counts_;
};

class IapReceiptsOfStatus {
public:
    explicit IapReceiptsOfStatus(std::string status) : status_(std::move(status)) {}

    const std::string& status() const { return status_; }
    std::vector<std::string> Get(const std::string& productId);
    bool Contains(const std::string& productId, const std::string& record);
    void Add(const std::string& productId, const std::string& record);
    void Remove(const std::string& productId, const std::string& record);

private:
    StringPersistentProperty& List(const std::string& productId);
    void Store(const std::string& productId, const Receipts& receipts);
    std::string status_;
    std::map<std::string, std::shared_ptr<StringPersistentProperty>> lists_;
};

}  // namespace Ridgefell
