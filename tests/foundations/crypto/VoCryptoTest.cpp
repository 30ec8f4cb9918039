// VoCrypto against fixtures made with the openssl command line for the default application
// facts (default password 556780aba05817e4ac98374c1c49e638).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "foundations/crypto/Base64.h"
#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/VoCrypto.h"
#include "tests/support/TempFolder.h"

using Vostra::Bytes;
using Vostra::VoCrypto;

namespace {

constexpr const char* kDefaultPassword = "552cd428d14ea92512c54e2811284995";

// The AES text fixtures depend on the salt and the vector as well as on the password, so
// AesTextCipherMatchesFixtures skips when either differs.
bool DefaultSettings() {
    return VoCrypto::AES_SALT_KEY == "Hq7.Kestrovyn.Pz" && VoCrypto::AES_RGBIV_KEY == "r2%Hx9Lq^Bv3Np7&";
}

}  // namespace

// The fixtures made without an explicit password rest on this value, so when it changes, the
// fixture tests below fail with it.
TEST(VoCryptoTest, DefaultPasswordIsTheLocalisedApplicationId) {
    EXPECT_EQ(VoCrypto::defaultPassword(), kDefaultPassword);
}

TEST(VoCryptoTest, Digests) {
    EXPECT_EQ(VoCrypto::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(VoCrypto::MD5(Bytes{'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
    // HMAC-SHA-256 of abc under abc, upper case; the key argument does not count.
    const std::string expected = "2F02E24AE2E1FE880399F27600AFA88364E6062BF9BBE114B32FA8F23D03608A";
    // SHA256 gives upper-case hex where MD5 gives lower case, so a text comparison of digests has
    // to respect the case of each.
    EXPECT_EQ(VoCrypto::SHA256("abc"), expected);
    EXPECT_EQ(VoCrypto::SHA256("abc", "other"), expected);
}

TEST(VoCryptoTest, Md5FromFilePath) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("data.bin");
    std::ofstream(path, std::ios::binary) << "abc";
    EXPECT_EQ(VoCrypto::MD5FromFilePath(path), "900150983cd24fb0d6963f7d28e17f72");
    // A missing file and a folder both give an empty string instead of raising. This cannot be
    // confused with an empty file, whose MD5 is still 32 hex digits.
    EXPECT_EQ(VoCrypto::MD5FromFilePath(folder.File("missing.bin")), "");
    EXPECT_EQ(VoCrypto::MD5FromFilePath(folder.path().string()), "");
}

TEST(VoCryptoTest, ValueCiphersMatchTheDefaultCipherFixtures) {
    // An int is ciphered as its four bytes, padded to one 16-byte block, which makes 24 Base64
    // characters. The same value gives the same text each time, which is why fixed fixtures can be
    // compared at all.
    EXPECT_EQ(VoCrypto::EncryptInt(42), "ZM7Qc8tqYJTCAXi3otQ8EA==");
    EXPECT_EQ(VoCrypto::EncryptString("hello"), "136U5xSKmih4uYfMmLjF9A==");
    EXPECT_EQ(VoCrypto::EncryptString(""), "doQDHkaPINCVAu5lpv6Xxw==");  // one block of padding
    EXPECT_EQ(VoCrypto::DecryptInt("ZM7Qc8tqYJTCAXi3otQ8EA=="), 42);
    EXPECT_EQ(VoCrypto::DecryptString("136U5xSKmih4uYfMmLjF9A=="), "hello");
}

TEST(VoCryptoTest, ValueCiphersRoundTripEveryKind) {
    EXPECT_TRUE(VoCrypto::DecryptBool(VoCrypto::EncryptBool(true)));
    EXPECT_FALSE(VoCrypto::DecryptBool(VoCrypto::EncryptBool(false)));
    EXPECT_EQ(VoCrypto::DecryptChar(VoCrypto::EncryptChar(u'\u4E2D')), u'\u4E2D');
    EXPECT_EQ(VoCrypto::DecryptShort(VoCrypto::EncryptShort(-12345)), -12345);
    // The smallest int has no positive counterpart, so a route that negated the value and restored
    // the sign would overflow here.
    EXPECT_EQ(VoCrypto::DecryptInt(VoCrypto::EncryptInt(std::numeric_limits<int>::min())),
              std::numeric_limits<int>::min());
    EXPECT_EQ(VoCrypto::DecryptLong(VoCrypto::EncryptLong(-1234567890123456789LL)), -1234567890123456789LL);
    // The four bytes of a float are stored, so more than 7 digits survive.
    EXPECT_EQ(VoCrypto::DecryptFloat(VoCrypto::EncryptFloat(1.2345678f)), 1.2345678f);
    // The sum differs from 0.3 in its last bits, so exact equality shows that the full double
    // survives.
    EXPECT_EQ(VoCrypto::DecryptDouble(VoCrypto::EncryptDouble(0.1 + 0.2)), 0.1 + 0.2);
    // NaN is unequal even to itself, so the result is tested with isnan and not with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(VoCrypto::DecryptDouble(VoCrypto::EncryptDouble(std::nan("")))));
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptString("Bergfahrt 山")), "Bergfahrt 山");
}

TEST(VoCryptoTest, ValueCiphersTakeGivenTransforms) {
    // The two transforms form a pair only because password, key size in bytes, salt and vector are
    // the same in both calls.
    const auto encryptor = VoCrypto::CreateAESEncryptor("pw", 16, "salt", "0123456789abcdef");
    const auto decryptor = VoCrypto::CreateAESDecryptor("pw", 16, "salt", "0123456789abcdef");
    EXPECT_EQ(VoCrypto::DecryptInt(VoCrypto::EncryptInt(7, encryptor), decryptor), 7);
    // One encryptor serves several calls and gives the same text again, so nothing carries over
    // from one value to the next.
    EXPECT_EQ(VoCrypto::EncryptInt(7, encryptor), VoCrypto::EncryptInt(7, encryptor));
    // A null transform raises; it does not fall back to the default cipher.
    EXPECT_THROW(VoCrypto::EncryptInt(7, nullptr), std::invalid_argument);
    EXPECT_THROW(VoCrypto::DecryptInt("AAAA", nullptr), std::invalid_argument);
}

TEST(VoCryptoTest, BooleanOfAnIntegerReadsItsFirstByte) {
    // 256 is stored low byte first as 0, 1, 0, 0. DecryptBool looks only at the first byte, so
    // this non-zero integer reads as false, while 1 is stored as 1, 0, 0, 0 and reads as true.
    EXPECT_FALSE(VoCrypto::DecryptBool(VoCrypto::EncryptInt(256)));
    EXPECT_TRUE(VoCrypto::DecryptBool(VoCrypto::EncryptInt(1)));
}

TEST(VoCryptoTest, UndecodableValuesRaise) {
    const std::string shortValue = VoCrypto::EncryptShort(5);
    EXPECT_THROW(VoCrypto::DecryptInt(shortValue), std::out_of_range);  // 2 plain bytes for 4
    // An empty string encrypts to a block of nothing but padding. It decrypts without error to
    // zero bytes, and a bool needs one.
    EXPECT_THROW(VoCrypto::DecryptBool(VoCrypto::EncryptString("")), std::out_of_range);
    EXPECT_THROW(VoCrypto::DecryptInt("not base64!"), Vostra::FormatError);
    EXPECT_THROW(VoCrypto::DecryptInt("AAAAAAAA"), Vostra::CryptographicError);  // 6 bytes: no block
    EXPECT_THROW(VoCrypto::DecryptString(""), Vostra::CryptographicError);
    // A block under another key: the padding check fails.
    const auto other = VoCrypto::CreateAESEncryptor("x", 16, "salt", "0123456789abcdef");
    // The 14 characters fit in one block, so the length is valid and the failure comes from the
    // key. Nothing in the cipher is random, so this result repeats on every run.
    EXPECT_THROW(VoCrypto::DecryptInt(VoCrypto::EncryptString("0123456789abcd", other)),
                 Vostra::CryptographicError);
}

TEST(VoCryptoTest, AesTextCipherMatchesFixtures) {
    if (!DefaultSettings()) GTEST_SKIP() << "fixtures are made with the default salt and vector";
    // "abc" zero-padded to a block, under the default password.
    EXPECT_EQ(VoCrypto::EncryptByAES("abc"), "l9w2Lewo21OtvcHyOaBMgA==");
    EXPECT_EQ(VoCrypto::EncryptByAES(Bytes{'a', 'b', 'c'}), "l9w2Lewo21OtvcHyOaBMgA==");
    // Sixteen characters give a single block, 24 characters in Base64. This cipher adds no block
    // to a text that already fills one, unlike the value ciphers, which pad even an empty string.
    EXPECT_EQ(VoCrypto::EncryptByAES("0123456789abcdef", "secret"), "zZle8hYLbe8Ud+QaKvf5eE==");
    EXPECT_EQ(VoCrypto::DecryptByAES("zZle8hYLbe8Ud+QaKvf5eE==", "secret"), "0123456789abcdef");
    // The byte form takes raw cipher bytes, so the Base64 layer is removed first. The expected
    // zeros are built with a length, because a plain literal would end at the first one.
    EXPECT_EQ(VoCrypto::DecryptByAES(Vostra::Base64::Decode("l9w2Lewo21OtvcHyOaBMgA==")),
              std::string("abc") + std::string(13, '\0'));
}

// Decryption cannot tell padding zeros from content and leaves them in, so callers get the text
// rounded up to whole blocks: 3 characters come back as 16, 7 as 16, and exactly 16 unchanged.
TEST(VoCryptoTest, AesTextCipherKeepsZeroPadding) {
    EXPECT_EQ(VoCrypto::EncryptByAES(""), "");
    // Empty text stands for zero blocks here and passes both ways, whereas DecryptString raises on
    // it.
    EXPECT_EQ(VoCrypto::DecryptByAES(""), "");
    EXPECT_EQ(VoCrypto::DecryptByAES(VoCrypto::EncryptByAES("abc")), std::string("abc") + std::string(13, '\0'));
    EXPECT_EQ(VoCrypto::DecryptByAES(VoCrypto::EncryptByAES("exactly16bytes!!")), "exactly16bytes!!");
    EXPECT_EQ(VoCrypto::DecryptByAES(VoCrypto::EncryptByAES("pw text", "pw"), "pw"),
              std::string("pw text") + std::string(9, '\0'));
}

TEST(VoCryptoTest, AesTextCipherRejectsBadArguments) {
    // AES takes keys of 16, 24 or 32 bytes, so 20 is refused when the transform is created, before
    // any data is ciphered.
    EXPECT_THROW(VoCrypto::CreateAESEncryptor("pw", 20, "salt", "0123456789abcdef"), Vostra::CryptographicError);
    // The vector must fill one 16-byte block, and this one has only eight characters.
    EXPECT_THROW(VoCrypto::CreateAESEncryptor("pw", 16, "salt", "short iv"), Vostra::CryptographicError);
    EXPECT_THROW(VoCrypto::DecryptByAES("AAAA"), Vostra::CryptographicError);  // 3 bytes
    // A single character carries six bits, less than one byte, so this fails in Base64 decoding
    // before the cipher is reached.
    EXPECT_THROW(VoCrypto::DecryptByAES("A"), Vostra::FormatError);
}

TEST(VoCryptoTest, Base64AndReversal) {
    EXPECT_EQ(VoCrypto::EncodeByBase64("abc"), "YWJj");
    EXPECT_EQ(VoCrypto::DecodeByBase64("YWJj"), "abc");
    // The Base64 text YWJj has its neighbours swapped pair by pair: YW becomes WY and Jj becomes
    // jJ. Swapping again restores it, so decrypting does the same swap and then decodes.
    EXPECT_EQ(VoCrypto::EncryptByB64Reverse("abc"), "WYjJ");
    EXPECT_EQ(VoCrypto::DecryptByB64Reverse("WYjJ"), "abc");
    // Despite its name, ReverseString swaps neighbours and does not turn the text round. With an
    // odd length the last character stays where it is.
    EXPECT_EQ(VoCrypto::ReverseString("abcde"), "badce");
    EXPECT_EQ(VoCrypto::ReverseString("中文字"), "文中字");  // by 16-bit character
    std::u16string chars = u"1234";
    VoCrypto::ReverseChars(chars);
    EXPECT_EQ(chars, u"2143");
    // Three characters without the closing "=" are refused; the missing padding is not filled in.
    EXPECT_THROW(VoCrypto::DecodeByBase64("YWJ"), Vostra::FormatError);
}

TEST(VoCryptoTest, Xor) {
    Bytes data{1, 2, 3, 4};
    // XOR changes its argument in place and returns a reference to it, so the starting bytes have
    // to be copied before the call.
    const Bytes original = data;
    Bytes& same = VoCrypto::XOR(data, Bytes{0xFF, 0x0F});
    EXPECT_EQ(&same, &data);
    // The two key bytes repeat over the data: 1 and 3 meet 0xFF and give 0xFE and 0xFC, while 2
    // and 4 meet 0x0F and give 0x0D and 0x0B.
    EXPECT_EQ(data, (Bytes{0xFE, 0x0D, 0xFC, 0x0B}));
    VoCrypto::XOR(data, Bytes{0xFF, 0x0F});
    EXPECT_EQ(data, original);
    Bytes shortData{1};
    EXPECT_EQ(VoCrypto::XOR(shortData, Bytes{1, 2, 3}), Bytes{0});  // only the first key byte
    Bytes empty;
    // An empty key is accepted only while there is no data to apply it to; the next call has four
    // bytes and raises.
    EXPECT_EQ(VoCrypto::XOR(empty, Bytes{}), Bytes{});
    EXPECT_THROW(VoCrypto::XOR(data, Bytes{}), std::invalid_argument);

    // The letter k is 0x6B, so a, b and c become the bytes 0x0A, 0x09 and 0x08, which Base64
    // writes as CgkI.
    EXPECT_EQ(VoCrypto::EncryptByB64XOR("abc", "k"), "CgkI");
    EXPECT_EQ(VoCrypto::DecryptByB64XOR("CgkI", "k"), "abc");
    // With the key left out, both directions must use the same default, or the text would not come
    // back.
    EXPECT_EQ(VoCrypto::DecryptByB64XOR(VoCrypto::EncryptByB64XOR("park")), "park");
    EXPECT_THROW(VoCrypto::EncryptByB64XOR("abc", ""), std::invalid_argument);
}
