// AES-GCM against the GCM standard's test cases 13 and 14 (96-bit nonce) and a fixture with
// a 16-byte nonce made with OpenSSL; failures answer the empty text and report to stdout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/crypto/AesGcm256.h"
#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/Hex.h"

using Vostra::Bytes;

namespace {

// Gives count consecutive bytes from first, so Range(0xA0, 16) is A0 to AF. The fixed keys and
// nonces come from here, as does the 20-byte key of a length AES does not have.
Bytes Range(int first, int count) {
    Bytes bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

// The campaign record of the fixture, with a trailing CR LF and U+0000.
const std::string kFixture =
    "518140dd75bdac1fa4f040d69f7bf8e0dd2b22141b166b8e9b7035d5785856d83da3c41e98d9bfd787590558e7e5b10dc4dade3663cab1";

}  // namespace

// encrypt answers Base64 while decrypt reads hexadecimal, so the standard's hexadecimal values are
// re-encoded before they are compared with encrypt's answer. With no plain text the result is the
// 16-byte tag alone; with one block it is 16 bytes of cipher text followed by the tag.
TEST(AesGcm256Test, MatchesTheGcmSpecificationVectors) {
    const Bytes key(32, 0);
    const Bytes nonce(12, 0);
    // Test case 13: empty plain text, tag alone.
    EXPECT_EQ(AesGcm256::encrypt("", key, nonce),
              Vostra::Base64::Encode(AesGcm256::HexToByte("530f8afbc74536b9a963b4f1c4cb738b")));
    // Test case 14: one zero block.
    const std::string sealed = "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919";
    EXPECT_EQ(AesGcm256::encrypt(std::string(16, '\0'), key, nonce),
              Vostra::Base64::Encode(AesGcm256::HexToByte(sealed)));
    EXPECT_EQ(AesGcm256::decrypt(sealed, key, nonce), "");  // sixteen U+0000 are all trimmed
}

// For a nonce that is not 12 bytes long GCM derives its starting counter by hashing the nonce, a
// path the vectors above don't reach. The fixture is 55 bytes: 36 of JSON, the 3 trailing
// characters that decrypt trims off, and the tag of 16.
TEST(AesGcm256Test, DecryptsTheFixtureWithASixteenByteNonce) {
    EXPECT_EQ(AesGcm256::decrypt(kFixture, Range(0, 32), Range(0xA0, 16)),
              R"({"campaign_group_name":"fb_camp_12"})");
    EXPECT_EQ(AesGcm256::encrypt("hello", Range(0, 32), Range(0xA0, 16)), "QsZP0Hed8iSf7qDI5e6tXt8rreso");
}

// Key and nonce are random, so only sizes and the round trip can be checked. An empty text seals
// to 16 bytes, which is 24 Base64 characters; "park text" seals to 9 + 16. The sealed bytes must
// be turned into hexadecimal before decrypt can read them.
TEST(AesGcm256Test, EncryptAnswersBase64OfCipherAndTag) {
    const Bytes key = AesGcm256::NewKey();
    const Bytes iv = AesGcm256::NewIv();
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(iv.size(), 16u);
    EXPECT_EQ(AesGcm256::encrypt("", key, iv).size(), 24u);
    const Bytes sealed = Vostra::Base64::Decode(AesGcm256::encrypt("park text", key, iv));
    EXPECT_EQ(sealed.size(), 9u + 16u);
    EXPECT_EQ(AesGcm256::decrypt(AesGcm256::toHex(sealed), key, iv), "park text");
}

TEST(AesGcm256Test, FailuresAnswerEmptyTextAndTwoConsoleLines) {
    const Bytes key = Range(0, 32);
    const Bytes iv = Range(0xA0, 16);
    std::string damaged = kFixture;
    // Picks a digit that is certain to differ from the present one, so the text stays valid
    // hexadecimal and only the tag check can refuse it.
    damaged[3] = damaged[3] == '0' ? '1' : '0';
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    struct Case {
        const char* name;
        std::string text;
        Bytes key;
        Bytes iv;
    };
    // The failures arise at different stages, from parsing the digits, through the lengths of key,
    // nonce and text, to the tag check, yet the caller sees the same empty text. Twenty digits are
    // 10 bytes, too few to hold a tag of 16.
    const Case cases[] = {
        {"wrong key", kFixture, wrongKey, iv},
        {"wrong nonce", kFixture, key, Range(0xA1, 16)},
        {"changed digit", damaged, key, iv},
        {"shorter than a tag", kFixture.substr(0, 20), key, iv},
        {"not hexadecimal", "zz" + kFixture, key, iv},
        {"bad key length", kFixture, Range(0, 20), iv},
        {"no nonce", kFixture, key, Bytes{}},
    };
    for (const Case& c : cases) {
        // Only one capture of stdout may be open at a time, so each case starts its own and closes
        // it before its lines are counted.
        testing::internal::CaptureStdout();
        EXPECT_EQ(AesGcm256::decrypt(c.text, c.key, c.iv), "") << c.name;
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << c.name;
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(AesGcm256::encrypt("x", Range(0, 10), iv), "");
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("AesGcm256.encrypt"));
}

// The two toHex forms differ. Bytes give two upper-case digits each, while text gives its code
// points in lower case with as many digits as each needs, so that form can't in general be split
// up and read back. An odd last digit is dropped by HexToByte, but a character that is no digit
// throws.
TEST(AesGcm256Test, HexForms) {
    EXPECT_EQ(AesGcm256::HexToByte("0a1B"), (Bytes{0x0A, 0x1B}));
    EXPECT_EQ(AesGcm256::HexToByte("0a1"), (Bytes{0x0A}));
    EXPECT_EQ(AesGcm256::HexToByte(""), Bytes{});
    EXPECT_THROW(AesGcm256::HexToByte("0x"), Vostra::FormatError);
    EXPECT_EQ(AesGcm256::toHex(Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(AesGcm256::toHex(std::string("abc")), "616263");
    EXPECT_EQ(AesGcm256::toHex(std::string("\n\xC3\xA9\xE4\xB8\xAD")), "0ae94e2d");  // codes 0a, e9, 4e2d
}
