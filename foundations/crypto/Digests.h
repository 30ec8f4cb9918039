#pragma once
// Digests, HMAC, PBKDF2 and secure random bytes, all from OpenSSL.

#include <cstddef>
#include <string_view>

#include "foundations/crypto/Bytes.h"

namespace Vostra::Digests {

Bytes Md5(const std::uint8_t* data, std::size_t size);
inline Bytes Md5(const Bytes& data) { return Md5(data.data(), data.size()); }
inline Bytes Md5(std::string_view text) {
    return Md5(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

Bytes Sha256(std::string_view text);
Bytes HmacSha256(const Bytes& key, const Bytes& message);

// PBKDF2 with HMAC-SHA-1 (RFC 2898).
Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);

Bytes SecureRandom(std::size_t count);

}  // namespace Vostra::Digests
