/*
 * Runs AES in ECB or CBC mode over whole buffers through OpenSSL. The constructor validates the
 * key and vector and prepares one context; each Transform call then applies zero filling if asked,
 * checks the block length, resets the context and processes the data in place. OpenSSL handles the
 * PKCS7 padding, while zero filling is done here with OpenSSL's padding switched off.
 */
#include "foundations/crypto/CipherTransform.h"

#include <openssl/evp.h>

#include "foundations/crypto/CryptoErrors.h"

namespace Vostra {
namespace {

constexpr std::size_t kBlockSize = 16;

const EVP_CIPHER* AesCipher(CipherMode mode, std::size_t keySize) {
    switch (keySize) {
        case 16: return mode == CipherMode::ECB ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
        case 24: return mode == CipherMode::ECB ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
        case 32: return mode == CipherMode::ECB ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
        default: throw CryptographicError("Specified key is not a valid size for this algorithm.");
    }
}

}  // namespace

// Owns the OpenSSL context. Freeing a null context does nothing, so a failed allocation can wait
// for the constructor's check.
struct CipherTransform::Context {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

CipherTransform::CipherTransform(CipherDirection direction, CipherMode mode, CipherPadding padding,
                                 const Bytes& key, const Bytes& iv)
    : direction_(direction), padding_(padding), context_(std::make_unique<Context>()) {
    const EVP_CIPHER* cipher = AesCipher(mode, key.size());
    if (mode == CipherMode::CBC) {
        if (iv.size() != kBlockSize) {
            throw CryptographicError(
                "Specified initialization vector (IV) does not match the block size for this "
                "algorithm.");
        }
        // Stored only for CBC. In ECB iv_ stays empty, which later makes the vector argument null.
        iv_ = iv;
    }
    if (context_->ctx == nullptr ||
        EVP_CipherInit_ex2(context_->ctx, cipher, key.data(), iv_.empty() ? nullptr : iv_.data(),
                           direction == CipherDirection::Encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context_->ctx, padding == CipherPadding::PKCS7 ? 1 : 0) != 1) {
        throw CryptographicError("The cipher could not be created");
    }
}

// Defined here because destroying the unique_ptr needs the complete Context type.
CipherTransform::~CipherTransform() = default;

Bytes CipherTransform::Transform(const std::uint8_t* data, std::size_t size) const {
    Bytes buffer;
    buffer.reserve(size + kBlockSize);  // room for the padding, so the copy is the only allocation
    buffer.assign(data, data + size);
    return Transform(std::move(buffer));
}

// EVP reads and writes the same buffer when input and output start at the same place, and a
// result is at most one block longer than its input (never longer when decrypting).
Bytes CipherTransform::Transform(Bytes&& data) const {
    const bool encrypt = direction_ == CipherDirection::Encrypt;
    if (encrypt && padding_ == CipherPadding::Zeros && data.size() % kBlockSize != 0) {
        // 20 bytes grow to 32, while 16 bytes stay 16.
        data.resize(data.size() + kBlockSize - data.size() % kBlockSize, 0);
    }
    const std::size_t size = data.size();
    const bool pkcs7 = padding_ == CipherPadding::PKCS7;
    if (!pkcs7 && size % kBlockSize != 0) {
        throw CryptographicError("The input data is not a complete block.");
    }
    // PKCS7 output holds at least one block, so empty input cannot be valid when decrypting.
    if (!encrypt && pkcs7 && (size == 0 || size % kBlockSize != 0)) {
        throw CryptographicError("The input data is not a complete block.");
    }

    // The method is const, yet each call changes the cipher state behind this pointer.
    EVP_CIPHER_CTX* ctx = context_->ctx;
    // Keep the key schedule and the padding setting, start again from the vector.
    if (EVP_CipherInit_ex2(ctx, nullptr, nullptr, iv_.empty() ? nullptr : iv_.data(), -1,
                           nullptr) != 1) {
        throw CryptographicError("The cipher could not be reset");
    }
    // PKCS7 adds a full block to whole input: 16 bytes become 32. Growing comes before data() is
    // taken, as it may move the storage.
    if (encrypt) data.resize(size + kBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx, data.data(), &written, data.data(), static_cast<int>(size)) != 1) {
        throw CryptographicError("The cipher failed");
    }
    // When decrypting 32 bytes with PKCS7, the update writes 16 and holds back the last block,
    // whose padding is checked here. On failure the caller's buffer has already been overwritten.
    if (EVP_CipherFinal_ex(ctx, data.data() + written, &finalWritten) != 1) {
        throw CryptographicError("Padding is invalid and cannot be removed.");
    }
    data.resize(static_cast<std::size_t>(written + finalWritten));
    return std::move(data);
}

}  // namespace Vostra
