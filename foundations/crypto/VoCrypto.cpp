/*
 * Converts single values and text to Base64 cipher text and back, and hashes text and files. The
 * value ciphers take a value's plain bytes, run them through a CipherTransform and encode the
 * result; decryption goes the other way. The AES text forms derive their key from a password,
 * while the last group combines Base64 with a character swap or an XOR. Forms without a key or
 * transform start from defaultPassword(), and what is built from it is cached in static members
 * without a lock, so these calls belong on one thread.
 */
#include "foundations/crypto/VoCrypto.h"

#include <filesystem>
#include <span>
#include <stdexcept>

#include "foundations/crypto/BuiltInKeys.h"
#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Digests.h"
#include "foundations/crypto/Hex.h"
#include "foundations/crypto/PlainBytes.h"
#include "foundations/hooks/ServiceHooks.h"
#include "foundations/text/TextEncoding.h"
#include "platform/io/WholeFile.h"

namespace Vostra {
namespace {

// Encryption and decryption both derive their key with this count, so changing it makes existing
// AES texts unreadable.
constexpr int kKeyDerivationIterations = 1000;

// Turns a null transform into an exception before it is dereferenced. It returns the caller's own
// reference, so the check can sit inside an expression.
const CipherTransformPtr& Required(const CipherTransformPtr& transform) {
    if (!transform) throw std::invalid_argument("Value cannot be null. (Parameter 'transform')");
    return transform;
}

std::string EncryptPlain(std::span<const std::uint8_t> plain, const CipherTransformPtr& encryptor) {
    return Base64::Encode(Required(encryptor)->Transform(plain.data(), plain.size()));
}

Bytes DecryptPlain(const std::string& text, const CipherTransformPtr& decryptor) {
    // Checked before decoding, so a null transform is reported even when the text is bad Base64 as
    // well.
    Required(decryptor);
    return decryptor->Transform(Base64::Decode(text));
}

// The padding differs by direction. Encrypting 5 bytes fills them up to 16 with zeros, and
// decrypting hands back all 16, because the original length is not stored anywhere.
CipherTransformPtr CreateAesTransform(CipherDirection direction, const std::string& password,
                                      int keySize, const std::string& salt,
                                      const std::string& rgbIV) {
    // PBKDF2 can produce a key of any length, so the size is limited to the three AES key lengths
    // before the derivation is run.
    if (keySize != 16 && keySize != 24 && keySize != 32) {
        throw CryptographicError("Specified key is not a valid size for this algorithm.");
    }
    const Bytes key = Digests::Pbkdf2Sha1(password, ToBytes(salt), kKeyDerivationIterations,
                                          static_cast<std::size_t>(keySize));
    return std::make_shared<const CipherTransform>(
        direction, CipherMode::CBC,
        direction == CipherDirection::Encrypt ? CipherPadding::Zeros : CipherPadding::None, key,
        ToBytes(rgbIV));
}

CipherTransformPtr CreateDefaultAesTransform(CipherDirection direction, const std::string& password) {
    return CreateAesTransform(direction, password, VoCrypto::AES_KEY_SIZE, VoCrypto::AES_SALT_KEY,
                              VoCrypto::AES_RGBIV_KEY);
}

}  // namespace

const std::string VoCrypto::AES_SALT_KEY = Ridgefell::BuiltInKeys::kAesSaltKey;
const std::string VoCrypto::AES_RGBIV_KEY = Ridgefell::BuiltInKeys::kAesRgbIvKey;

// Empty or null means not built yet. Nothing here resets these once they are set, so they keep the
// password of their first use even if defaultPassword() later returns something else.
Bytes VoCrypto::_defaultRijndael;
CipherTransformPtr VoCrypto::_defaultEncryptor;
CipherTransformPtr VoCrypto::_defaultDecryptor;
CipherTransformPtr VoCrypto::_aesEncryptor;
CipherTransformPtr VoCrypto::_aesDecryptor;

std::string VoCrypto::defaultPassword() { return Ridgefell::ServiceHooks::AppIdLocalized(); }

// ---- Digests

std::string VoCrypto::MD5(const std::string& input) { return Hex::Lower(Digests::Md5(input)); }

std::string VoCrypto::MD5(const Bytes& inputBytes) { return Hex::Lower(Digests::Md5(inputBytes)); }

std::string VoCrypto::MD5FromFilePath(const std::string& filePath) {
    std::error_code error;
    // A folder or a path whose status cannot be read also gives the empty text, since the
    // error_code form does not throw.
    if (!std::filesystem::is_regular_file(filePath, error)) return "";
    return Hex::Lower(Digests::Md5(engine::WholeFile::Read(filePath, engine::FileKind::Resource)));  // read-only
}

std::string VoCrypto::SHA256(const std::string& input, const std::string& /*key*/) {
    const Bytes bytes = ToBytes(input);
    // The input serves as both HMAC key and message, so the result differs from a plain SHA-256 of
    // the same text.
    return Hex::Upper(Digests::HmacSha256(bytes, bytes));
}

std::string VoCrypto::SHA256(const std::string& input) { return SHA256(input, ""); }

// ---- Default cipher

Bytes VoCrypto::CreateSimpleRijndael(const std::string& password) {
    // ASCII bytes of the password: a character outside ASCII becomes '?'.
    std::u16string units = Ridgefell::TextEncoding::Utf8ToUtf16(password);
    // One byte is made per UTF-16 unit, not per UTF-8 byte: "é" becomes one '?', and a character
    // stored as a surrogate pair becomes two. The length check below therefore counts units.
    Bytes key;
    key.reserve(units.size());
    for (char16_t unit : units) key.push_back(unit < 0x80 ? static_cast<std::uint8_t>(unit) : '?');
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw CryptographicError("Specified key is not a valid size for this algorithm.");
    }
    return key;
}

const Bytes& VoCrypto::defaultRijndael() {
    // A finished key has at least 16 bytes, so an empty one reliably means not built. If the
    // password has an unusable length this throws, the cache stays empty and the next call tries
    // again.
    if (_defaultRijndael.empty()) _defaultRijndael = CreateSimpleRijndael(defaultPassword());
    return _defaultRijndael;
}

const CipherTransformPtr& VoCrypto::defaultEncryptor() {
    if (!_defaultEncryptor) {
        // ECB takes no vector, so the key is all this needs. The decryptor below must use the same
        // mode, padding and key, or it cannot read what this one wrote.
        _defaultEncryptor = std::make_shared<const CipherTransform>(
            CipherDirection::Encrypt, CipherMode::ECB, CipherPadding::PKCS7, defaultRijndael());
    }
    return _defaultEncryptor;
}

const CipherTransformPtr& VoCrypto::defaultDecryptor() {
    if (!_defaultDecryptor) {
        _defaultDecryptor = std::make_shared<const CipherTransform>(
            CipherDirection::Decrypt, CipherMode::ECB, CipherPadding::PKCS7, defaultRijndael());
    }
    return _defaultDecryptor;
}

// ---- Value ciphers

std::string VoCrypto::EncryptString(const std::string& value, const CipherTransformPtr& encryptor) {
    // The span views the string's own bytes without copying them, which is fine because `value`
    // outlives the call.
    return EncryptPlain({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()}, encryptor);
}
std::string VoCrypto::EncryptString(const std::string& value) {
    return EncryptString(value, defaultEncryptor());
}
std::string VoCrypto::DecryptString(const std::string& value, const CipherTransformPtr& decryptor) {
    return PlainBytes::ToUtf8Text(DecryptPlain(value, decryptor));
}
std::string VoCrypto::DecryptString(const std::string& value) {
    return DecryptString(value, defaultDecryptor());
}

// The value is stored as one byte, 0 or 1. The default cipher pads it to 16 bytes, which makes 24
// Base64 characters.
std::string VoCrypto::EncryptBool(bool value, const CipherTransformPtr& encryptor) {
    return EncryptPlain(PlainBytes::FromNumber<std::uint8_t>(value ? 1 : 0), encryptor);
}
std::string VoCrypto::EncryptBool(bool value) { return EncryptBool(value, defaultEncryptor()); }
bool VoCrypto::DecryptBool(const std::string& value, const CipherTransformPtr& decryptor) {
    // Any byte other than 0 reads as true.
    return PlainBytes::ToNumber<std::uint8_t>(DecryptPlain(value, decryptor)) != 0;
}
bool VoCrypto::DecryptBool(const std::string& value) { return DecryptBool(value, defaultDecryptor()); }

// Defines the four functions for one number type. The plain text carries no type mark, so a value
// must be read with the type it was written with: under the default cipher, an Int read as Long
// has 4 bytes where 8 are needed and throws, while the Long 4294967301 read as Int silently gives
// its low 4 bytes, 5.
#define VOCRYPTO_NUMBER_CIPHER(Name, Type)                                                       \
    std::string VoCrypto::Encrypt##Name(Type value, const CipherTransformPtr& encryptor) {      \
        return EncryptPlain(PlainBytes::FromNumber<Type>(value), encryptor);                    \
    }                                                                                            \
    std::string VoCrypto::Encrypt##Name(Type value) {                                            \
        return Encrypt##Name(value, defaultEncryptor());                                         \
    }                                                                                            \
    Type VoCrypto::Decrypt##Name(const std::string& value, const CipherTransformPtr& decryptor) { \
        return PlainBytes::ToNumber<Type>(DecryptPlain(value, decryptor));                       \
    }                                                                                            \
    Type VoCrypto::Decrypt##Name(const std::string& value) {                                     \
        return Decrypt##Name(value, defaultDecryptor());                                         \
    }

// Values are copied bit for bit, so floating-point numbers come back exactly, without rounding
// through text.
VOCRYPTO_NUMBER_CIPHER(Char, char16_t)
VOCRYPTO_NUMBER_CIPHER(Short, std::int16_t)
VOCRYPTO_NUMBER_CIPHER(Int, std::int32_t)
VOCRYPTO_NUMBER_CIPHER(Long, std::int64_t)
VOCRYPTO_NUMBER_CIPHER(Float, float)
VOCRYPTO_NUMBER_CIPHER(Double, double)

#undef VOCRYPTO_NUMBER_CIPHER

// ---- AES text cipher

CipherTransformPtr VoCrypto::CreateAESEncryptor(const std::string& password, int keySize,
                                                const std::string& salt, const std::string& rgbIV) {
    return CreateAesTransform(CipherDirection::Encrypt, password, keySize, salt, rgbIV);
}

CipherTransformPtr VoCrypto::CreateAESDecryptor(const std::string& password, int keySize,
                                                const std::string& salt, const std::string& rgbIV) {
    return CreateAesTransform(CipherDirection::Decrypt, password, keySize, salt, rgbIV);
}

const CipherTransformPtr& VoCrypto::aesEncryptor() {
    // Caching saves repeating the 1000 PBKDF2 iterations on every call.
    if (!_aesEncryptor) _aesEncryptor = CreateDefaultAesTransform(CipherDirection::Encrypt, defaultPassword());
    return _aesEncryptor;
}

const CipherTransformPtr& VoCrypto::aesDecryptor() {
    if (!_aesDecryptor) _aesDecryptor = CreateDefaultAesTransform(CipherDirection::Decrypt, defaultPassword());
    return _aesDecryptor;
}

// Goes through the password form, so the key is derived anew on each call; the byte form without a
// password uses the cached transform instead. Both give the same text while the default password
// stays the same.
std::string VoCrypto::EncryptByAES(const std::string& value) {
    return EncryptByAES(value, defaultPassword());
}
std::string VoCrypto::EncryptByAES(const std::string& value, const std::string& password) {
    return EncryptByAES(ToBytes(value), password);
}
std::string VoCrypto::EncryptByAES(const Bytes& value) {
    return Base64::Encode(aesEncryptor()->Transform(value));
}
std::string VoCrypto::EncryptByAES(const Bytes& value, const std::string& password) {
    return Base64::Encode(CreateDefaultAesTransform(CipherDirection::Encrypt, password)->Transform(value));
}

std::string VoCrypto::DecryptByAES(const std::string& value) {
    return DecryptByAES(value, defaultPassword());
}
std::string VoCrypto::DecryptByAES(const std::string& value, const std::string& password) {
    // Once the Base64 is removed, the byte form does the rest. The argument type selects the
    // meaning, so Base64 text passed as Bytes would be taken for raw cipher bytes.
    return DecryptByAES(Base64::Decode(value), password);
}
std::string VoCrypto::DecryptByAES(const Bytes& value) {
    return PlainBytes::ToUtf8Text(aesDecryptor()->Transform(value));
}
std::string VoCrypto::DecryptByAES(const Bytes& value, const std::string& password) {
    // Zeros added as padding during encryption are still at the end of the bytes turned into text
    // here.
    return PlainBytes::ToUtf8Text(
        CreateDefaultAesTransform(CipherDirection::Decrypt, password)->Transform(value));
}

// ---- Encodings

std::string VoCrypto::EncodeByBase64(const std::string& value) { return Base64::Encode(value); }

std::string VoCrypto::DecodeByBase64(const std::string& value) {
    return PlainBytes::ToUtf8Text(Base64::Decode(value));
}

void VoCrypto::ReverseChars(std::u16string& chars) {
    // Works on pairs: "abcde" becomes "badce", and the last character of an odd length stays in
    // place. Running it twice restores the text.
    for (std::size_t i = 1; i < chars.size(); i += 2) std::swap(chars[i - 1], chars[i]);
}

std::string VoCrypto::ReverseString(const std::string& value) {
    // Swapping UTF-16 units rather than UTF-8 bytes keeps a character such as "é" whole, as it is
    // one unit but two bytes.
    std::u16string chars = Ridgefell::TextEncoding::Utf8ToUtf16(value);
    ReverseChars(chars);
    return Ridgefell::TextEncoding::Utf16ToUtf8(chars);
}

std::string VoCrypto::EncryptByB64Reverse(const std::string& value) {
    // "hi" becomes "aGk=" in Base64 and then "Ga=k".
    return ReverseString(EncodeByBase64(value));
}

std::string VoCrypto::DecryptByB64Reverse(const std::string& value) {
    // The swap is its own inverse, so it is undone first to restore valid Base64 for decoding.
    return DecodeByBase64(ReverseString(value));
}

Bytes& VoCrypto::XOR(Bytes& bytes, const Bytes& key) {
    // Tested before the key, so empty data with an empty key is accepted. The key check then
    // protects the modulo below from dividing by zero.
    if (bytes.empty()) return bytes;
    if (key.empty()) throw std::invalid_argument("The XOR key is empty");
    // With a 3-byte key, the byte at index 4 uses key byte 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

std::string VoCrypto::EncryptByB64XOR(const std::string& value, const std::string& key) {
    // XOR changes its argument in place and returns a reference to it, so a named local copy is
    // needed here.
    Bytes bytes = ToBytes(value);
    return Base64::Encode(XOR(bytes, ToBytes(key)));
}
std::string VoCrypto::EncryptByB64XOR(const std::string& value) {
    return EncryptByB64XOR(value, defaultPassword());
}

std::string VoCrypto::DecryptByB64XOR(const std::string& value, const std::string& key) {
    Bytes bytes = Base64::Decode(value);
    // A second XOR with the same key restores the bytes. A different non-empty key raises no error
    // and simply yields other text.
    return PlainBytes::ToUtf8Text(XOR(bytes, ToBytes(key)));
}
std::string VoCrypto::DecryptByB64XOR(const std::string& value) {
    return DecryptByB64XOR(value, defaultPassword());
}

}  // namespace Vostra
