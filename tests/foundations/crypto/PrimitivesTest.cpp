// Known-answer tests of the primitives under the crypto helpers: Base64 (RFC 4648), hexadecimal,
// MD5 (RFC 1321), HMAC-SHA-256 (RFC 4231), PBKDF2-HMAC-SHA-1 (RFC 6070), AES (SP 800-38A).

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CipherTransform.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Digests.h"
#include "foundations/crypto/Hex.h"

using namespace Vostra;

namespace {

// Empty digits give empty bytes, which is how the ECB cases below pass no vector.
Bytes FromHex(const std::string& digits) { return Hex::Parse(digits); }

// AES-256 encryption of `plain` with a fresh OpenSSL context: what one transform call must give.
Bytes EncryptOnce(CipherMode mode, bool pkcs7, const Bytes& key, const Bytes& iv, const Bytes& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // PKCS7 padding adds at most one block, so 16 bytes beyond the input are enough. It also keeps
    // the buffer from being empty when the input is.
    Bytes out(plain.size() + 16);
    int written = 0;
    int finalWritten = 0;
    EXPECT_EQ(EVP_EncryptInit_ex2(ctx, mode == CipherMode::ECB ? EVP_aes_256_ecb() : EVP_aes_256_cbc(), key.data(),
                                  iv.data(), nullptr), 1);
    // The padding switch belongs to the context and is set once the cipher is in place. With
    // padding off, the final step fails on a partial block, so callers must then pass whole
    // blocks.
    EVP_CIPHER_CTX_set_padding(ctx, pkcs7 ? 1 : 0);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size())), 1);
    // The final step writes behind what the update wrote, and the two counts together give the
    // true length that the buffer is cut to.
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, out.data() + written, &finalWritten), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

}  // namespace

// The lengths 0 to 6 meet each remainder by three, and so each padding: one byte over gives two
// padding characters, two bytes over give one, and whole groups none.
TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(ToText(Base64::Decode(encoded)), plain) << encoded;
    }
}

// 256 bytes make 344 characters, well past the width at which some encoders break lines. Decode
// accepts no line breaks, so Encode must not put any in.
TEST(Base64Test, KeepsEveryByteValue) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// Several entries are one slip away from a text accepted above, such as Zg== or Zm9v, so each
// refusal comes from that slip and not from general nonsense.
TEST(Base64Test, RejectsTextThatIsNotStrictBase64) {
    const char* invalid[] = {
        "Zg",        // no padding
        "Zg=",       // short group
        " Zm9v",     // leading whitespace
        "Zm9v\n",    // line break
        "Zm9v ",     // trailing whitespace
        "Zg==Zg==",  // padding inside the text
        "Z===",      // three padding characters
        "====",      // padding only
        "Zm-v",      // URL alphabet
        "Zm9\x80",   // byte outside ASCII
    };
    for (const char* text : invalid) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
}

TEST(HexTest, FormsAndParsesDigits) {
    EXPECT_EQ(Hex::Upper(Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(Hex::Lower(Bytes{0x0A, 0xFF}), "0aff");
    EXPECT_EQ(Hex::Upper(Bytes{}), "");
    EXPECT_EQ(Hex::Parse("0a1B"), (Bytes{0x0A, 0x1B}));
    EXPECT_EQ(Hex::Parse("0a1"), (Bytes{0x0A}));  // odd last digit ignored
    EXPECT_EQ(Hex::Parse(""), Bytes{});
    EXPECT_THROW(Hex::Parse("0g"), FormatError);
    // The colon follows 9 directly in ASCII, as g follows f in the line before, so these two probe
    // the upper ends of the digit ranges.
    EXPECT_THROW(Hex::Parse("0:"), FormatError);
}

TEST(DigestsTest, Md5MatchesRfc1321) {
    EXPECT_EQ(Hex::Lower(Digests::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex::Lower(Digests::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex::Lower(Digests::Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(DigestsTest, HmacSha256MatchesRfc4231) {
    EXPECT_EQ(Hex::Lower(Digests::HmacSha256(ToBytes("Jefe"), ToBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex::Lower(Digests::HmacSha256(Bytes(20, 0x0b), ToBytes("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // An empty vector may hand over a null pointer; even so the result has the full 32 bytes.
    EXPECT_EQ(Digests::HmacSha256(Bytes{}, Bytes{}).size(), 32u);
}

// The last two arguments are the iteration count and the number of bytes wanted. Twenty bytes are
// exactly one SHA-1 output, so the vectors cover a single derived block, with 1, 2 and 4096
// iterations.
TEST(DigestsTest, Pbkdf2MatchesRfc6070) {
    const Bytes salt = ToBytes("salt");
    EXPECT_EQ(Hex::Lower(Digests::Pbkdf2Sha1("password", salt, 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(Hex::Lower(Digests::Pbkdf2Sha1("password", salt, 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    EXPECT_EQ(Hex::Lower(Digests::Pbkdf2Sha1("password", salt, 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
}

TEST(DigestsTest, SecureRandomGivesTheCountAsked) {
    EXPECT_EQ(Digests::SecureRandom(32).size(), 32u);
    // Two draws of 16 bytes agree by chance once in 2^128, so equality here would mean that the
    // generator repeats itself.
    EXPECT_NE(Digests::SecureRandom(16), Digests::SecureRandom(16));
}

// The key's length selects the cipher: 32 digits are 16 bytes and AES-128, 64 digits are AES-256.
// The plain text is two whole blocks, which lets it run without padding and, under CBC, makes the
// second block depend on the first.
TEST(CipherTransformTest, MatchesSp800_38aBlocks) {
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    struct Case {
        CipherMode mode;
        const char* key;
        const char* iv;
        const char* cipher;
    };
    const Case cases[] = {
        {CipherMode::ECB, "2b7e151628aed2a6abf7158809cf4f3c", "",
         "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
        {CipherMode::ECB, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "",
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"},
        {CipherMode::CBC, "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
    };
    for (const Case& c : cases) {
        const CipherTransform encryptor(CipherDirection::Encrypt, c.mode, CipherPadding::None,
                                        FromHex(c.key), FromHex(c.iv));
        const CipherTransform decryptor(CipherDirection::Decrypt, c.mode, CipherPadding::None,
                                        FromHex(c.key), FromHex(c.iv));
        EXPECT_EQ(Hex::Lower(encryptor.Transform(plain)), c.cipher);
        // Every call starts again from the vector.
        EXPECT_EQ(Hex::Lower(encryptor.Transform(plain)), c.cipher);
        EXPECT_EQ(decryptor.Transform(FromHex(c.cipher)), plain);
    }
}

// PKCS7 always adds something, so that the padding can be recognised and removed: an empty input
// becomes one block and a full block becomes two. Zero padding only fills up a partial block, so 0
// and 16 bytes keep their lengths.
TEST(CipherTransformTest, PadsByMode) {
    const Bytes key(16, 0x11);
    const CipherTransform pkcs7(CipherDirection::Encrypt, CipherMode::ECB, CipherPadding::PKCS7, key);
    const CipherTransform zeros(CipherDirection::Encrypt, CipherMode::ECB, CipherPadding::Zeros, key);
    const CipherTransform bare(CipherDirection::Decrypt, CipherMode::ECB, CipherPadding::None, key);
    EXPECT_EQ(pkcs7.Transform(Bytes{}).size(), 16u);
    EXPECT_EQ(pkcs7.Transform(Bytes(16, 1)).size(), 32u);
    EXPECT_EQ(zeros.Transform(Bytes{}).size(), 0u);
    EXPECT_EQ(zeros.Transform(Bytes(16, 1)).size(), 16u);
    // Decrypted without padding, the block shows the 13 zeros that were added.
    Bytes padded = bare.Transform(zeros.Transform(Bytes{1, 2, 3}));
    EXPECT_EQ(padded, (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CipherTransformTest, RejectsBadKeysVectorsAndCipherText) {
    // A wrong key or vector length is refused by the constructor, here 15 bytes for a key and 8
    // for a vector that must fill a block of 16. Text of a wrong length is refused later, by
    // Transform.
    EXPECT_THROW(CipherTransform(CipherDirection::Encrypt, CipherMode::ECB, CipherPadding::PKCS7, Bytes(15)),
                 CryptographicError);
    EXPECT_THROW(CipherTransform(CipherDirection::Encrypt, CipherMode::CBC, CipherPadding::PKCS7, Bytes(16), Bytes(8)),
                 CryptographicError);
    const CipherTransform encryptor(CipherDirection::Encrypt, CipherMode::ECB, CipherPadding::PKCS7, Bytes(32, 7));
    const CipherTransform decryptor(CipherDirection::Decrypt, CipherMode::ECB, CipherPadding::PKCS7, Bytes(32, 7));
    const CipherTransform wrongKey(CipherDirection::Decrypt, CipherMode::ECB, CipherPadding::PKCS7, Bytes(32, 8));
    const Bytes cipher = encryptor.Transform(ToBytes("some text"));
    EXPECT_THROW(decryptor.Transform(Bytes(cipher.begin(), cipher.end() - 1)), CryptographicError);
    // Encryption with PKCS7 gives at least one block, so an empty cipher text can't have come from
    // it.
    EXPECT_THROW(decryptor.Transform(Bytes{}), CryptographicError);
    // ECB has no tag, so a wrong key is noticed only when the last block doesn't end in valid
    // padding. Random bytes pass that check about once in 256 times; keys and text are fixed here,
    // so the outcome is the same on each run.
    EXPECT_THROW(wrongKey.Transform(cipher), CryptographicError);
    const CipherTransform bare(CipherDirection::Decrypt, CipherMode::ECB, CipherPadding::None, Bytes(16));
    // Without padding there is nothing to fill up or strip, so the input must be whole blocks, and
    // 5 bytes are refused.
    EXPECT_THROW(bare.Transform(Bytes(5)), CryptographicError);
}

// One transform serves many calls of changing lengths through both of its forms (a copied input
// and one transformed in its own storage), and each call gives what a fresh context gives.
TEST(CipherTransformTest, ReusedTransformsMatchAFreshContextForEveryLength) {
    const Bytes key(32, 0x5A);
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    for (CipherMode mode : {CipherMode::ECB, CipherMode::CBC}) {
        for (CipherPadding padding : {CipherPadding::PKCS7, CipherPadding::Zeros, CipherPadding::None}) {
            const CipherTransform encryptor(CipherDirection::Encrypt, mode, padding, key, iv);
            const CipherTransform decryptor(CipherDirection::Decrypt, mode, padding, key, iv);
            // The lengths jump between long, empty and short, so bytes or counts left over from a
            // longer call would spoil the next one. They sit on and next to the block edges at 16,
            // 32 and 48.
            for (std::size_t length : {33u, 0u, 16u, 1u, 48u, 15u, 32u, 17u}) {
                // Without padding a partial block is an error, which the test above covers.
                if (padding == CipherPadding::None && length % 16 != 0) continue;
                SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", padding "
                                                << static_cast<int>(padding) << ", length " << length);
                Bytes plain(length);
                // With i below 48 this pattern never gives a zero byte, so the data can't be
                // mistaken for zero padding.
                for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 1);
                Bytes whole = plain;  // zero padding fills the last block before the cipher runs
                // Rounds up to whole blocks: 33 gives 48 / 16 x 16 = 48, while 32 stays 32 and 0
                // stays 0.
                if (padding == CipherPadding::Zeros) whole.resize((length + 15) / 16 * 16, 0);
                // OpenSSL is asked to pad only for PKCS7. In the other modes the data already
                // consists of whole blocks.
                const Bytes expected = EncryptOnce(mode, padding == CipherPadding::PKCS7, key, iv, whole);

                EXPECT_EQ(encryptor.Transform(plain), expected);
                // A temporary selects the form that works in its argument's storage, so plain
                // itself stays intact for the comparisons that follow.
                EXPECT_EQ(encryptor.Transform(Bytes(plain)), expected);
                // Only PKCS7 gives the original length back. Zeros can't be told from data, so
                // decryption leaves them in: an input of 33 bytes returns as 48.
                EXPECT_EQ(decryptor.Transform(expected), padding == CipherPadding::PKCS7 ? plain : whole);
                EXPECT_EQ(decryptor.Transform(Bytes(expected)), padding == CipherPadding::PKCS7 ? plain : whole);
            }
        }
    }
}
