/*
 * Encrypts and decrypts texts with AES-GCM through OpenSSL and converts bytes and texts to
 * hexadecimal. Both directions get a context from KeyedContext; Seal appends the tag to the cipher
 * text, and Open splits it off and checks it. The inner functions throw, while encrypt and decrypt
 * catch, print and answer an empty text. The Base64 from encrypt must be turned into hexadecimal
 * before decrypt can read it, and the caller must keep the nonce, since the output does not
 * contain it.
 */
#include "foundations/crypto/AesGcm256.h"

#include <cstdio>
#include <exception>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Digests.h"
#include "foundations/crypto/Hex.h"
#include "foundations/crypto/PlainBytes.h"
#include "foundations/text/TextEncoding.h"

using Vostra::Bytes;
using Vostra::CryptographicError;

namespace {

constexpr std::size_t kTagSize = AesGcm256::MacBitSize / 8;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A context keyed for one call; GCM takes a nonce of any non-zero length.
CipherContext KeyedContext(const Bytes& key, const Bytes& iv, bool encrypt) {
    const EVP_CIPHER* cipher = nullptr;
    // The key length alone picks the AES variant, so 16- and 24-byte keys work too, although
    // NewKey makes 32 bytes.
    switch (key.size()) {
        case 16: cipher = EVP_aes_128_gcm(); break;
        case 24: cipher = EVP_aes_192_gcm(); break;
        case 32: cipher = EVP_aes_256_gcm(); break;
        default: throw CryptographicError("Specified key is not a valid size for this algorithm.");
    }
    if (iv.empty()) throw CryptographicError("The specified nonce is not a valid size for this algorithm.");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The order matters: choose the cipher, set the nonce length, then load key and nonce. GCM
    // assumes 12 bytes until told otherwise, so without the middle step a 16-byte nonce would not
    // be used whole. The -1 keeps the direction set by the first call.
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) != 1 ||
        EVP_CipherInit_ex2(context.get(), nullptr, key.data(), iv.data(), -1, nullptr) != 1) {
        throw CryptographicError("The GCM cipher could not be created");
    }
    return context;
}

Bytes Seal(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    CipherContext context = KeyedContext(key, iv, true);
    Bytes sealed(plain.size() + kTagSize);
    int written = 0;
    int finalWritten = 0;
    // GCM adds no padding, so the cipher text is as long as the plain text and the tag starts at
    // plain.size(): 5 bytes of text give 21. The tag can be read only after the final call.
    if (EVP_EncryptUpdate(context.get(), sealed.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), sealed.data() + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            sealed.data() + plain.size()) != 1) {
        throw CryptographicError("GCM encryption failed");
    }
    return sealed;
}

Bytes Open(const Bytes& sealed, const Bytes& key, const Bytes& iv) {
    // Exactly 16 bytes is valid input: a tag over an empty text.
    if (sealed.size() < kTagSize) throw CryptographicError("The cipher text is shorter than its tag");
    const std::size_t cipherSize = sealed.size() - kTagSize;
    CipherContext context = KeyedContext(key, iv, false);
    Bytes tag(sealed.begin() + static_cast<std::ptrdiff_t>(cipherSize), sealed.end());
    // The spare bytes keep the buffer non-empty when there is no cipher text, so OpenSSL gets a
    // real output pointer; it takes a null one to mean associated data.
    Bytes plain(cipherSize + kTagSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(context.get(), plain.data(), &written, sealed.data(), static_cast<int>(cipherSize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1) {
        throw CryptographicError("GCM decryption failed");
    }
    // The tag is compared here. Until this succeeds the bytes in plain are unverified, and the
    // throw discards them.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + written, &finalWritten) != 1) {
        throw CryptographicError("The computed authentication tag did not match the input authentication tag.");
    }
    plain.resize(static_cast<std::size_t>(written + finalWritten));
    return plain;
}

// The error and where it happened, as two lines on standard output.
void ReportToConsole(const std::exception& error, const char* where) {
    std::printf("%s\n   at AesGcm256.%s\n", error.what(), where);
    std::fflush(stdout);
}

}  // namespace

Bytes AesGcm256::NewKey() { return Vostra::Digests::SecureRandom(KeyBitSize / 8); }

// GCM needs a different nonce for every encryption under the same key.
Bytes AesGcm256::NewIv() { return Vostra::Digests::SecureRandom(NonceBitSize / 8); }

Bytes AesGcm256::HexToByte(const std::string& hexStr) { return Vostra::Hex::Parse(hexStr); }

std::string AesGcm256::toHex(const Bytes& data) { return Vostra::Hex::Upper(data); }

std::string AesGcm256::toHex(const std::string& asciiString) {
    std::string digits;
    // Works on UTF-16 units, not bytes: "A" gives 41, but the euro sign gives 20ac, so the digits
    // cannot always be split back into characters.
    for (char16_t unit : Ridgefell::TextEncoding::Utf8ToUtf16(asciiString)) {
        fmt::format_to(std::back_inserter(digits), "{:02x}", static_cast<unsigned>(unit));
    }
    return digits;
}

std::string AesGcm256::encrypt(const std::string& PlainText, const Bytes& key, const Bytes& iv) {
    try {
        // Even an empty text yields a 16-byte tag, hence 24 Base64 characters; an empty answer
        // therefore means failure.
        return Vostra::Base64::Encode(Seal(Vostra::ToBytes(PlainText), key, iv));
    } catch (const std::exception& error) {
        ReportToConsole(error, "encrypt");
        return "";
    }
}

std::string AesGcm256::decrypt(const std::string& EncryptedText, const Bytes& key, const Bytes& iv) {
    try {
        std::string text = Vostra::PlainBytes::ToUtf8Text(Open(HexToByte(EncryptedText), key, iv));
        // The explicit length 3 keeps the U+0000 in the set; a plain literal would end before it.
        const std::size_t end = text.find_last_not_of(std::string_view("\r\n\0", 3));
        // For "ab" followed by CR and LF, end is 1 and erasing starts at 2. A text made only of
        // trimmed characters finds no end and becomes empty.
        text.erase(end == std::string::npos ? 0 : end + 1);
        return text;
    } catch (const std::exception& error) {
        ReportToConsole(error, "decrypt");
        return "";
    }
}
