#pragma once
// Reading store receipts. A receipt is the store's unified JSON text: the store's name, the
// transaction id and a payload; a Google Play payload carries the purchase data (`json`), its
// Base64 RSA-SHA256 signature and the product details. Reading never throws: a receipt that is
// not in this form, or whose signature does not verify with the store's public key, gives none.
// Receipts and purchase tokens are secrets of the player's account: nothing here logs them, and
// what the game stores about a purchase is its record key (order id and a hash of the token).

#include <cstdint>
#include <optional>
#include <string>

namespace Ridgefell {

struct K7IapReceipt {
    std::string Payload;
    std::string Store;
    std::string TransactionID;
};

struct Payload_GooglePlay {
    std::string json;
    std::string signature;
    std::string skuDetails;
};

struct Payload_GooglePlay_json {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
    bool acknowledged = false;

    // "orderId:" followed by the lower-case hex SHA-256 of the purchase token: what the receipt
    // lists keep of a purchase.
    std::string RecordKey() const;
};

class IapReceiptHelper {
public:
    IapReceiptHelper() = delete;

    // The inner purchase data text, or "" when the receipt is not in the Google Play form.
    static std::string GetPayload_json_str(const std::string& receipt);
    // The purchase data, unchecked (none when it cannot be read).
    static std::optional<Payload_GooglePlay_json> GetGooglePlayReceipt(const std::string& receipt);
    // The purchase data when the receipt's signature verifies with `storePublicKeyPem` and the
    // data names `productId`; none otherwise.
    static std::optional<Payload_GooglePlay_json> GetVerifiedReceipt(const std::string& receipt,
                                                                     const std::string& productId,
                                                                     const std::string& storePublicKeyPem);
};

}  // namespace Ridgefell
