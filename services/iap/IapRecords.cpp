/*
 * Maps each product id to persistent properties: an integer for its purchase count and a JSON text
 * for each receipt list. Count and List build the storage key and hand out the cached property,
 * and the other methods reach stored values through them. Add and Remove parse the whole list,
 * edit that copy and write it back through Store.
 */
#include "services/iap/IapRecords.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/io/BoundedJson.h"

namespace Ridgefell {

std::string Receipts::ToJson() const { return nlohmann::json{{"receipts", receipts}}.dump(); }

Receipts Receipts::FromJson(const std::string& json) {
    const auto value = engine::BoundedJson::Parse(json, "receipt list");
    Receipts result;
    // The contains test must come before the lookup, because indexing a const JSON object with an
    // absent key is undefined.
    if (!value.is_object() || !value.contains("receipts") || !value["receipts"].is_array()) return result;
    // Entries that are not strings are skipped: ["a", 5, "b"] reads as a and b.
    for (const auto& entry : value["receipts"])
        if (entry.is_string()) result.receipts.push_back(entry.get<std::string>());
    return result;
}

IntPersistentProperty& IapBoughtCounts::Count(const std::string& productId) {
    // A new id inserts a null pointer here, which the next line fills.
    auto& count = counts_[productId];
    if (!count) count = IntPersistentProperty::Create("K7IapBoughtCountCs" + productId, 0);
    return *count;
}

int IapBoughtCounts::Get(const std::string& productId) { return Count(productId).Value(); }

void IapBoughtCounts::Add(const std::string& productId, int amount) {
    auto& count = Count(productId);
    count.Value(count.Value() + amount);
}

StringPersistentProperty& IapReceiptsOfStatus::List(const std::string& productId) {
    auto& list = lists_[productId];
    // With status "Validated" and product "gems" the key is "K7IapValidatedReceiptsCsgems", so the
    // status keeps the lists apart.
    if (!list)
        list = StringPersistentProperty::Create("K7Iap" + status_ + "ReceiptsCs" + productId, Receipts::GetNull().ToJson());
    return *list;
}

std::vector<std::string> IapReceiptsOfStatus::Get(const std::string& productId) {
    return Receipts::FromJson(List(productId).Value().value_or("")).receipts;
}

bool IapReceiptsOfStatus::Contains(const std::string& productId, const std::string& record) {
    const auto records = Get(productId);
    return std::find(records.begin(), records.end(), record) != records.end();
}

void IapReceiptsOfStatus::Add(const std::string& productId, const std::string& record) {
    Receipts receipts{Get(productId)};
    receipts.receipts.push_back(record);
    Store(productId, receipts);
}

void IapReceiptsOfStatus::Remove(const std::string& productId, const std::string& record) {
    Receipts receipts{Get(productId)};
    // Only the first match goes: removing a from [a, b, a] leaves [b, a].
    const auto found = std::find(receipts.receipts.begin(), receipts.receipts.end(), record);
    if (found == receipts.receipts.end()) return;
    receipts.receipts.erase(found);
    Store(productId, receipts);
}

void IapReceiptsOfStatus::Store(const std::string& productId, const Receipts& receipts) {
    List(productId).Value(receipts.ToJson());
}

}  // namespace Ridgefell
