#pragma once
// Digests, text encodings and the symmetric encryption of single values. Every member is
// static and runs on the main thread; the cached transforms are built on first use.

#include <cstdint>
#include <string>

#include "foundations/crypto/Bytes.h"
#include "foundations/crypto/CipherTransform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Vostra {

class VoCrypto {
public:
    VoCrypto() = default;

    // The localised application identifier (32 lower-case hexadecimal characters).
    static std::string defaultPassword();

    static constexpr int AES_KEY_SIZE = 16;
    // Salt and vector of the AES text cipher; build settings (see BuiltInKeys.cmake).
    static const std::string AES_SALT_KEY;
    static const std::string AES_RGBIV_KEY;

    // Digests: MD5 in lower-case hexadecimal; SHA256 is the HMAC-SHA-256 of the input under
    // itself in upper-case hexadecimal (`key` does not enter it).
    static std::string MD5(const std::string& input);
    static std::string MD5(const Bytes& inputBytes);
    // Empty for a missing file; a file that cannot be read raises std::system_error.
    static std::string MD5FromFilePath(const std::string& filePath);
    static std::string SHA256(const std::string& input, const std::string& key);
    static std::string SHA256(const std::string& input);

    // Value ciphers: plain bytes of the value through the transform, as Base64. The forms
    // without a transform use the default cipher (AES-256-ECB, PKCS#7, keyed with the default
    // password). Decryption raises FormatError for bad Base64, CryptographicError for bad
    // cipher text and std::out_of_range when the plain bytes are too few for the value.
    static std::string EncryptString(const std::string& value, const CipherTransformPtr& encryptor);
    static std::string EncryptString(const std::string& value);
    static std::string DecryptString(const std::string& value, const CipherTransformPtr& decryptor);
    static std::string DecryptString(const std::string& value);

    static std::string EncryptBool(bool value, const CipherTransformPtr& encryptor);
    static std::string EncryptBool(bool value);
    static bool DecryptBool(const std::string& value, const CipherTransformPtr& decryptor);
    static bool DecryptBool(const std::string& value);

    static std::string EncryptChar(char16_t value, const CipherTransformPtr& encryptor);
    static std::string EncryptChar(char16_t value);
    static char16_t DecryptChar(const std::string& value, const CipherTransformPtr& decryptor);
    static char16_t DecryptChar(const std::string& value);

    static std::string EncryptShort(std::int16_t value, const CipherTransformPtr& encryptor);
    static std::string EncryptShort(std::int16_t value);
    static std::int16_t DecryptShort(const std::string& value, const CipherTransformPtr& decryptor);
    static std::int16_t DecryptShort(const std::string& value);

    static std::string EncryptInt(std::int32_t value, const CipherTransformPtr& encryptor);
    static std::string EncryptInt(std::int32_t value);
    static std::int32_t DecryptInt(const std::string& value, const CipherTransformPtr& decryptor);
    static std::int32_t DecryptInt(const std::string& value);

    static std::string EncryptLong(std::int64_t value, const CipherTransformPtr& encryptor);
    static std::string EncryptLong(std::int64_t value);
    static std::int64_t DecryptLong(const std::string& value, const CipherTransformPtr& decryptor);
    static std::int64_t DecryptLong(const std::string& value);

    static std::string EncryptFloat(float value, const CipherTransformPtr& encryptor);
    static std::string EncryptFloat(float value);
    static float DecryptFloat(const std::string& value, const CipherTransformPtr& decryptor);
    static float DecryptFloat(const std::string& value);

    static std::string EncryptDouble(double value, const CipherTransformPtr& encryptor);
    static std::string EncryptDouble(double value);
    static double DecryptDouble(const std::string& value, const CipherTransformPtr& decryptor);
    static double DecryptDouble(const std::string& value);

    // Composite values travel as text: each component in the current culture's general form
    // with 7 significant digits, joined by ","; bounds are "centre;size". Text with the wrong
    // number of parts logs a warning and yields the zero value; a part that is not a number
    // raises FormatError.
    static std::string EncryptColor(const engine::Color& value, const CipherTransformPtr& encryptor);
    static std::string EncryptColor(const engine::Color& value);
    static engine::Color DecryptColor(const std::string& value, const CipherTransformPtr& decryptor);
    static engine::Color DecryptColor(const std::string& value);

    static std::string EncryptVector2(const engine::Vector2& value, const CipherTransformPtr& encryptor);
    static std::string EncryptVector2(const engine::Vector2& value);
    static engine::Vector2 DecryptVector2(const std::string& value, const CipherTransformPtr& decryptor);
    static engine::Vector2 DecryptVector2(const std::string& value);

    static std::string EncryptVector3(const engine::Vector3& value, const CipherTransformPtr& encryptor);
    static std::string EncryptVector3(const engine::Vector3& value);
    static engine::Vector3 DecryptVector3(const std::string& value, const CipherTransformPtr& decryptor);
    static engine::Vector3 DecryptVector3(const std::string& value);

    static std::string EncryptRect(const engine::Rect& value, const CipherTransformPtr& encryptor);
    static std::string EncryptRect(const engine::Rect& value);
    static engine::Rect DecryptRect(const std::string& value, const CipherTransformPtr& decryptor);
    static engine::Rect DecryptRect(const std::string& value);

    static std::string EncryptBounds(const engine::Bounds& value, const CipherTransformPtr& encryptor);
    static std::string EncryptBounds(const engine::Bounds& value);
    static engine::Bounds DecryptBounds(const std::string& value, const CipherTransformPtr& decryptor);
    static engine::Bounds DecryptBounds(const std::string& value);

    // AES text cipher: key = PBKDF2-HMAC-SHA-1 (1000 iterations) of the password and salt,
    // `keySize` bytes; AES-CBC from the 16 bytes of `rgbIV`; zero padding when encrypting,
    // none removed when decrypting.
    static CipherTransformPtr CreateAESEncryptor(const std::string& password, int keySize,
                                                 const std::string& salt, const std::string& rgbIV);
    static CipherTransformPtr CreateAESDecryptor(const std::string& password, int keySize,
                                                 const std::string& salt, const std::string& rgbIV);

    static std::string EncryptByAES(const std::string& value);
    static std::string EncryptByAES(const std::string& value, const std::string& password);
    static std::string EncryptByAES(const Bytes& value);
    static std::string EncryptByAES(const Bytes& value, const std::string& password);
    // The text forms take Base64, the byte forms raw cipher bytes.
    static std::string DecryptByAES(const std::string& value);
    static std::string DecryptByAES(const std::string& value, const std::string& password);
    static std::string DecryptByAES(const Bytes& value);
    static std::string DecryptByAES(const Bytes& value, const std::string& password);

    // Encodings
    static std::string EncodeByBase64(const std::string& value);
    static std::string DecodeByBase64(const std::string& value);
    // Swaps each character at an odd position with the one before it, in place.
    static void ReverseChars(std::u16string& chars);
    static std::string ReverseString(const std::string& value);
    static std::string EncryptByB64Reverse(const std::string& value);
    static std::string DecryptByB64Reverse(const std::string& value);
    // XORs each byte with the key byte at the same position modulo the key length, in place.
    // An empty key with non-empty data raises std::invalid_argument.
    static Bytes& XOR(Bytes& bytes, const Bytes& key);
    static std::string EncryptByB64XOR(const std::string& value, const std::string& key);
    static std::string EncryptByB64XOR(const std::string& value);
    static std::string DecryptByB64XOR(const std::string& value, const std::string& key);
    static std::string DecryptByB64XOR(const std::string& value);

private:
    static const Bytes& defaultRijndael();
    static Bytes CreateSimpleRijndael(const std::string& password);
    static const CipherTransformPtr& defaultEncryptor();
    static const CipherTransformPtr& defaultDecryptor();
    static const CipherTransformPtr& aesEncryptor();
    static const CipherTransformPtr& aesDecryptor();

    static Bytes _defaultRijndael;  // the default cipher's key
    static CipherTransformPtr _defaultEncryptor;
    static CipherTransformPtr _defaultDecryptor;
    static CipherTransformPtr _aesEncryptor;
    static CipherTransformPtr _aesDecryptor;
};

}  // namespace Vostra
