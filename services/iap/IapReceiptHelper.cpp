/*
 * Unpacks a receipt in layers: the outer JSON holds a payload text, which is itself JSON and holds
 * the purchase data as a further JSON text. ReadPayload opens the first two layers and
 * ReadPurchaseData the last. GetVerifiedReceipt puts the signature check between them, whereas
 * GetGooglePlayReceipt reads the data without it, so only the former can support a grant.
 */
#include "services/iap/IapReceiptHelper.h"

#include <nlohmann/json.hpp>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Digests.h"
#include "foundations/crypto/Hex.h"
#include "foundations/crypto/Signatures.h"
#include "platform/io/BoundedJson.h"

namespace Ridgefell {

namespace {

using Json = nlohmann::json;

// A missing field and one of another type both give an empty text, so callers need a single test.
std::string Text(const Json& object, const char* name) {
    const auto field = object.find(name);
    return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

std::optional<Payload_GooglePlay> ReadPayload(const std::string& receipt) {
    const Json outer = engine::BoundedJson::Parse(receipt, "receipt");
    if (!outer.is_object()) return std::nullopt;
    const Json payload = engine::BoundedJson::Parse(Text(outer, "Payload"), "receipt payload");
    if (!payload.is_object()) return std::nullopt;
    return Payload_GooglePlay{Text(payload, "json"), Text(payload, "signature"), Text(payload, "skuDetails")};
}

// Fails only when the text is not a JSON object; a field that is absent or of the wrong type keeps
// its default. A purchaseTime written as a quoted text, for example, stays 0.
std::optional<Payload_GooglePlay_json> ReadPurchaseData(const std::string& json) {
    const Json data = engine::BoundedJson::Parse(json, "purchase data");
    if (!data.is_object()) return std::nullopt;
    Payload_GooglePlay_json purchase;
    purchase.orderId = Text(data, "orderId");
    purchase.packageName = Text(data, "packageName");
    purchase.productId = Text(data, "productId");
    purchase.purchaseToken = Text(data, "purchaseToken");
    if (const auto time = data.find("purchaseTime"); time != data.end() && time->is_number_integer())
        purchase.purchaseTime = time->get<std::int64_t>();
    if (const auto state = data.find("purchaseState"); state != data.end() && state->is_number_integer())
        purchase.purchaseState = state->get<int>();
    if (const auto acknowledged = data.find("acknowledged"); acknowledged != data.end() && acknowledged->is_boolean())
        purchase.acknowledged = acknowledged->get<bool>();
    return purchase;
}

}  // namespace

std::string Payload_GooglePlay_json::RecordKey() const {
    // The same order and token always give the same key, which lets IapObj match records by
    // comparing text. Another format would no longer match records already kept.
    return orderId + ":" + Vostra::Hex::Lower(Vostra::Digests::Sha256(purchaseToken));
}

std::string IapReceiptHelper::GetPayload_json_str(const std::string& receipt) {
    const auto payload = ReadPayload(receipt);
    return payload ? payload->json : std::string();
}

std::optional<Payload_GooglePlay_json> IapReceiptHelper::GetGooglePlayReceipt(const std::string& receipt) {
    const auto payload = ReadPayload(receipt);
    return payload ? ReadPurchaseData(payload->json) : std::nullopt;
}

std::optional<Payload_GooglePlay_json> IapReceiptHelper::GetVerifiedReceipt(const std::string& receipt,
                                                                            const std::string& productId,
                                                                            const std::string& storePublicKeyPem) {
    const auto payload = ReadPayload(receipt);
    if (!payload || payload->json.empty()) return std::nullopt;
    Vostra::Bytes signature;
    try {
        signature = Vostra::Base64::Decode(payload->signature);
    } catch (const Vostra::FormatError&) {
        return std::nullopt;
    }
    // The signature covers the exact characters of the inner text. It has to be checked on that
    // text as received, since parsing and writing it again could change spacing or key order.
    if (!Vostra::Signatures::VerifyRsaSha256(storePublicKeyPem, payload->json, signature)) return std::nullopt;
    auto purchase = ReadPurchaseData(payload->json);
    // A genuine signature shows only that the data was signed, so the product is compared too; a
    // receipt for one product cannot unlock another. An empty order id is refused because record
    // keys are built from it.
    if (!purchase || purchase->productId != productId || purchase->orderId.empty()) return std::nullopt;
    return purchase;
}

}  // namespace Ridgefell
