/*
 * Checks how VoCrypto turns colours, vectors, rectangles and bounds into encrypted text and back.
 * Encryption writes the components as separated text and ciphers that text, so DecryptString
 * reveals the middle form and EncryptString can feed a hand-made one to the decrypting side. A
 * wrong number of parts logs a warning and yields zeros, while a part that is not a number raises
 * FormatError. The log capture and the culture are local objects, which must be created before the
 * calls they are meant to cover.
 */
#include <gtest/gtest.h>

#include "foundations/crypto/CryptoErrors.h"
#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"

using Vostra::VoCrypto;

TEST(VoCryptoCompositeTest, ValuesTravelAsCultureTextWithSevenDigits) {
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptColor(engine::Color(1, 0.5f, 0, 0.25f))), "1,0.5,0,0.25");
    // Negative zero loses its sign in the text, and small values switch to an exponent of at least
    // two digits.
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptVector2(engine::Vector2(-0.0f, 1e-5f))), "0,1E-05");
    // 12345678 has eight digits, so it is rounded to seven and written with an exponent;
    // 1.23456789 is rounded to 1.234568 in the same way.
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptVector3(engine::Vector3(12345678.0f, 1.23456789f, -3))),
              "1.234568E+07,1.234568,-3");
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptRect(engine::Rect(1, 2, 30, 40))), "1,2,30,40");
    // A semicolon parts the centre from the size. The second half is the full size as given to the
    // constructor, not the extents, which would be 2, 2.5 and 3.
    EXPECT_EQ(VoCrypto::DecryptString(VoCrypto::EncryptBounds(
                  engine::Bounds(engine::Vector3(1, 2, 3), engine::Vector3(4, 5, 6)))),
              "1,2,3;4,5,6");
}

TEST(VoCryptoCompositeTest, RoundTripsEveryKind) {
    const engine::Color color(0.1f, 0.2f, 0.3f, 1);
    const engine::Color gotColor = VoCrypto::DecryptColor(VoCrypto::EncryptColor(color));
    // Exact equality holds because 0.1 needs far fewer than seven digits, so its text reads back
    // as the same float.
    EXPECT_EQ(gotColor.r, 0.1f);
    EXPECT_EQ(gotColor.a, 1.0f);
    EXPECT_TRUE(VoCrypto::DecryptVector2(VoCrypto::EncryptVector2(engine::Vector2(3.5f, -2))).Equals(engine::Vector2(3.5f, -2)));
    const engine::Rect rect = VoCrypto::DecryptRect(VoCrypto::EncryptRect(engine::Rect(1, 2, 3, 4)));
    EXPECT_EQ(rect.width, 3.0f);
    EXPECT_EQ(rect.height, 4.0f);
    const engine::Bounds bounds = VoCrypto::DecryptBounds(
        VoCrypto::EncryptBounds(engine::Bounds(engine::Vector3(1, 2, 3), engine::Vector3(4, 6, 8))));
    EXPECT_TRUE(bounds.center.Equals(engine::Vector3(1, 2, 3)));
    // The size 4, 6, 8 travels in the text, and the extents are half of it. Writing extents on one
    // side and reading a size on the other would show up here as a factor of two.
    EXPECT_TRUE(bounds.extents.Equals(engine::Vector3(2, 3, 4)));
    // Seven significant digits: more precise floats come back rounded.
    const float precise = 1.2345678f;
    EXPECT_EQ(VoCrypto::DecryptVector3(VoCrypto::EncryptVector3(engine::Vector3(precise, 0, 0))).x, 1.234568f);
}

TEST(VoCryptoCompositeTest, WrongPartCountsWarnAndYieldZero) {
    // One capture covers the whole test, so the count at the end adds up all the calls below.
    engine::LogCapture capture;
    EXPECT_TRUE(VoCrypto::DecryptVector3(VoCrypto::EncryptString("1,2")).Equals(engine::Vector3()));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid vector3 string: 1,2"));
    const engine::Color color = VoCrypto::DecryptColor(VoCrypto::EncryptString("1,2,3"));
    // The fallback colour has alpha 0 as well, so it is fully transparent rather than opaque
    // black.
    EXPECT_EQ(color.a, 0.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid color string: 1,2,3"));
    VoCrypto::DecryptVector2(VoCrypto::EncryptString("1,2,3"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid vector2 string: "));
    VoCrypto::DecryptRect(VoCrypto::EncryptString(""));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid rect string: "));
    // The first half is a valid vector and the second lacks a part. The whole value is given up,
    // and the warning quotes the full text rather than the faulty half.
    const engine::Bounds bounds = VoCrypto::DecryptBounds(VoCrypto::EncryptString("1,2,3;4,5"));
    EXPECT_TRUE(bounds.extents.Equals(engine::Vector3()));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid bounds string: 1,2,3;4,5"));
    VoCrypto::DecryptBounds(VoCrypto::EncryptString("1,2,3"));
    // Six bad values were decrypted, so each logs exactly one warning. A second warning for half
    // of a bounds text would break this count.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 6u);
}

TEST(VoCryptoCompositeTest, CommaDecimalCultureBreaksTheParts) {
    // In this culture the decimal mark is the same comma that separates the parts. The text 1,5,2
    // for the vector 1.5 and 2 therefore splits into three parts and is refused, so fractional
    // values written under such a culture cannot be read back.
    engine::ScopedCulture german(engine::Culture::German());
    engine::LogCapture capture;
    const std::string encrypted = VoCrypto::EncryptVector2(engine::Vector2(1.5f, 2));
    EXPECT_EQ(VoCrypto::DecryptString(encrypted), "1,5,2");
    EXPECT_TRUE(VoCrypto::DecryptVector2(encrypted).Equals(engine::Vector2()));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Invalid vector2 string: 1,5,2"));
    // Whole numbers still read back.
    EXPECT_TRUE(VoCrypto::DecryptVector2(VoCrypto::EncryptVector2(engine::Vector2(1, 2))).Equals(engine::Vector2(1, 2)));
}

TEST(VoCryptoCompositeTest, NonNumericPartRaises) {
    // The number of parts is right, so the value gets past the count check and fails only when "x"
    // is read as a number. No zero value is returned in this case.
    EXPECT_THROW(VoCrypto::DecryptVector2(VoCrypto::EncryptString("1,x")), Vostra::FormatError);
}
