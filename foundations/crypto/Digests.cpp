/*
 * Wraps OpenSSL's one-shot digest, HMAC, key derivation and random calls so that each returns its
 * bytes by value. The functions share no state, and a failure reported by OpenSSL becomes a
 * CryptographicError instead of a partly filled result.
 */
#include "foundations/crypto/Digests.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "foundations/crypto/CryptoErrors.h"

namespace Vostra::Digests {

Bytes Md5(const std::uint8_t* data, std::size_t size) {
    // Sized for the largest digest OpenSSL supports, then cut to the reported length, 16 bytes for
    // MD5.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw CryptographicError("MD5 digest failed");
    }
    digest.resize(length);
    return digest;
}

Bytes Sha256(std::string_view text) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw CryptographicError("SHA-256 digest failed");
    }
    digest.resize(length);
    return digest;
}

Bytes HmacSha256(const Bytes& key, const Bytes& message) {
    Bytes mac(EVP_MAX_MD_SIZE);
    std::size_t length = 0;
    // A zero-length key still needs a valid pointer.
    static const std::uint8_t kNoKey = 0;
    // Returns null on failure; on success length holds the 32 bytes written.
    if (EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? &kNoKey : key.data(),
                  key.size(), message.data(), message.size(), mac.data(), mac.size(),
                  &length) == nullptr) {
        throw CryptographicError("HMAC-SHA-256 failed");
    }
    mac.resize(length);
    return mac;
}

Bytes Pbkdf2Sha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    Bytes key(length);
    // SHA-1 yields 20 bytes per block, so a 32-byte key takes two blocks and runs the iterations
    // twice.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations,
                               static_cast<int>(length), key.data()) != 1) {
        throw CryptographicError("PBKDF2 key derivation failed");
    }
    return key;
}

Bytes SecureRandom(std::size_t count) {
    Bytes bytes(count);
    // The buffer starts as zeros, so an unchecked failure could hand out a predictable value.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw CryptographicError("The secure random generator failed");
    }
    return bytes;
}

}  // namespace Vostra::Digests
