#pragma once
// A cipher transform: AES in ECB or CBC mode under one key, encrypting or decrypting a whole
// byte sequence per call. Calls are independent (CBC starts again from its vector each time),
// so equal inputs give equal outputs. The key schedule is made once; a transform is used from
// one thread at a time.

#include <memory>

#include "foundations/crypto/Bytes.h"

namespace Vostra {

enum class CipherMode { ECB, CBC };

enum class CipherPadding {
    PKCS7,  // 1 to 16 bytes of the padding length, checked and removed when decrypting
    Zeros,  // zero bytes up to a whole block, none when already whole; nothing removed
    None,   // the input must be whole blocks
};

enum class CipherDirection { Encrypt, Decrypt };

class CipherTransform {
public:
    // The key must be 16, 24 or 32 bytes, the vector 16 bytes in CBC mode (unused in ECB);
    // otherwise CryptographicError.
    CipherTransform(CipherDirection direction, CipherMode mode, CipherPadding padding,
                    const Bytes& key, const Bytes& iv = {});
    ~CipherTransform();
    CipherTransform(const CipherTransform&) = delete;
    CipherTransform& operator=(const CipherTransform&) = delete;

    // Throws CryptographicError for a partial block or invalid padding when decrypting.
    Bytes Transform(const std::uint8_t* data, std::size_t size) const;
    Bytes Transform(const Bytes& data) const { return Transform(data.data(), data.size()); }
    // Transforms in the storage of `data` and hands it back.
    Bytes Transform(Bytes&& data) const;

    CipherDirection direction() const { return direction_; }

private:
    struct Context;
    CipherDirection direction_;
    CipherPadding padding_;
    Bytes iv_;
    std::unique_ptr<Context> context_;
};

using CipherTransformPtr = std::shared_ptr<const CipherTransform>;

}  // namespace Vostra
