/*
 * Checks how numbers become text and are read back under a culture, which supplies the separators,
 * the negative sign and the word for infinity. Formatting is compared as exact text; ties go away
 * from zero, judged by the binary value actually stored rather than by its decimal spelling.
 * Parsing answers with a bool and leaves the output variable alone when it fails. Calls that are
 * given no culture use the current one.
 */
#include "platform/engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One formatting case, with its text in the invariant and in the German culture.
struct FormatCase {
    double value;
    // Significant digits for the general form, decimals for the fixed and number forms.
    int digits;
    const char* invariant;
    const char* german;
};

// Takes the formatter as a function pointer, so that the general, fixed and number forms share one
// loop. Both cultures are passed explicitly, which keeps the current culture out of the results.
void ExpectFormats(std::string (*format)(double, int, const Culture&),
                   std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(format(c.value, c.digits, Culture::Invariant()), c.invariant)
            << c.value << " with " << c.digits;
        EXPECT_EQ(format(c.value, c.digits, Culture::German()), c.german)
            << c.value << " with " << c.digits;
    }
}

TEST(NumberTextTest, GeneralForm) {
    // An exponent is used from 0.00001 downwards, or when the number has more integer digits than
    // asked for: with 7 digits 1234567 stays plain and 12345678 does not. The choice falls after
    // rounding, so 9999999.5 becomes 1E+07. Trailing zeros are dropped, which turns 1.00 into 1,
    // and exponents have at least two digits.
    ExpectFormats(NumberText::FormatGeneral,
                  {
                      {static_cast<double>(0.1f), 7, "0.1", "0,1"},
                      {1e7, 7, "1E+07", "1E+07"},
                      {1234567, 7, "1234567", "1234567"},
                      {12345678, 7, "1.234568E+07", "1,234568E+07"},
                      {9999999.5, 7, "1E+07", "1E+07"},
                      {123.456, 7, "123.456", "123,456"},
                      {-1.5, 7, "-1.5", "-1,5"},
                      {0.0001, 7, "0.0001", "0,0001"},
                      {0.00001, 7, "1E-05", "1E-05"},
                      {0.000123456789, 7, "0.0001234568", "0,0001234568"},
                      {-0.00001234, 7, "-1.234E-05", "-1,234E-05"},
                      {1.5e300, 7, "1.5E+300", "1,5E+300"},
                      {0, 7, "0", "0"},
                      {-0.0, 7, "-0", "-0"},
                      {2.5, 1, "3", "3"},     // an exact half goes away from zero
                      {0.125, 2, "0.13", "0,13"},
                      {-0.125, 2, "-0.13", "-0,13"},
                      {1.005, 3, "1", "1"},  // 1.00499999999999989...
                      {123456789, 15, "123456789", "123456789"},
                      {0.1, 15, "0.1", "0,1"},
                      {1.0 / 3.0, 15, "0.333333333333333", "0,333333333333333"},
                      {3.14159265358979323846, 15, "3.14159265358979", "3,14159265358979"},
                      {1e15, 15, "1E+15", "1E+15"},
                      {123456789012345678.0, 15, "1.23456789012346E+17", "1,23456789012346E+17"},
                      {kNaN, 7, "NaN", "NaN"},
                      {kInfinity, 15, "Infinity", "∞"},
                      {-kInfinity, 15, "-Infinity", "-∞"},
                      {0.1, 0, "0.1", "0,1"},  // no digit count: the round-trip form
                  });
}

TEST(NumberTextTest, RoundTripForms) {
    struct Case {
        double value;
        // When set, the value is narrowed to float before formatting, so it needs fewer digits:
        // the largest float comes out as 3.4028235E+38.
        bool isFloat;
        const char* invariant;
        const char* german;
    };
    // The text has no more digits than reading back needs, so 5e-324 is not written out as 4.94
    // and so on. The switch to an exponent depends on those digits as well as on size: as floats,
    // 1e7 gets an exponent while the larger 16777216 stays plain.
    const Case cases[] = {
        {0.1, true, "0.1", "0,1"},
        {16777216, true, "16777216", "16777216"},
        {1e7, true, "1E+07", "1E+07"},
        {3.4028234663852886e38, true, "3.4028235E+38", "3,4028235E+38"},
        {-2.5, true, "-2.5", "-2,5"},
        {0.1, false, "0.1", "0,1"},
        {0.1 + 0.2, false, "0.30000000000000004", "0,30000000000000004"},
        {1e14, false, "100000000000000", "100000000000000"},
        {1e15, false, "1E+15", "1E+15"},
        {5e-324, false, "5E-324", "5E-324"},
        {-0.0, false, "-0", "-0"},
        {kNaN, false, "NaN", "NaN"},
        {kInfinity, true, "Infinity", "∞"},
    };
    for (const Case& c : cases) {
        for (const bool german : {false, true}) {
            const Culture& culture = german ? Culture::German() : Culture::Invariant();
            // The cast also selects the float overload; without it both kinds of case would be
            // formatted as doubles.
            const std::string text =
                c.isFloat ? NumberText::FormatRoundTrip(static_cast<float>(c.value), culture)
                          : NumberText::FormatRoundTrip(c.value, culture);
            EXPECT_EQ(text, german ? c.german : c.invariant) << c.value;
        }
    }
}

TEST(NumberTextTest, RoundTripTextReadsBackExactly) {
    // Includes a value with no finite binary form, a very large one, the smallest normal double
    // and a negative one.
    const double doubles[] = {0.1, 1.0 / 3.0, 123456.789e100, 2.2250738585072014e-308, -7e-300};
    for (const double value : doubles) {
        double back = 0;
        ASSERT_TRUE(NumberText::TryParseDouble(NumberText::FormatRoundTrip(value), back));
        // Exact comparison is intended: a round trip may not lose even the last bit.
        EXPECT_EQ(back, value);
    }
    // 1e-45f becomes the smallest positive float, and 16777217 has no float of its own, so the
    // literal is already 16777216 here.
    const float floats[] = {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, 16777217.0f};
    for (const float value : floats) {
        float back = 0;
        // Text and parser must use the same culture; the German decimal comma would be a group
        // separator in the invariant one.
        ASSERT_TRUE(NumberText::TryParseFloat(
            NumberText::FormatRoundTrip(value, Culture::German()), back, Culture::German()));
        EXPECT_EQ(back, value);
    }
}

TEST(NumberTextTest, FixedForm) {
    // Unlike the general form, this one keeps trailing zeros. 0.125 and 2.5 are exact halves and
    // round away from zero, while 1.45 is stored slightly below its half and gives 1.4. The sign
    // survives when the digits round to zero, as in -0.00, and a carry may add a digit, as in
    // 10.00. A negative digit count acts like zero decimals.
    ExpectFormats(NumberText::FormatFixed,
                  {
                      {1234.5678, 2, "1234.57", "1234,57"},
                      {0.125, 2, "0.13", "0,13"},
                      {2.5, 0, "3", "3"},
                      {-2.5, 0, "-3", "-3"},
                      {0.5, 0, "1", "1"},
                      {1.005, 2, "1.00", "1,00"},  // stored just below the half
                      {1.45, 1, "1.4", "1,4"},
                      {-0.001, 2, "-0.00", "-0,00"},
                      {0, 3, "0.000", "0,000"},
                      {9.999, 2, "10.00", "10,00"},
                      {1e20, 1, "100000000000000000000.0", "100000000000000000000,0"},
                      {0.1, 20, "0.10000000000000000555", "0,10000000000000000555"},
                      {7, -1, "7", "7"},
                      {kNaN, 2, "NaN", "NaN"},
                      {-kInfinity, 2, "-Infinity", "-∞"},
                  });
}

TEST(NumberTextTest, FixedFormWithMoreDecimalsThanCommonTexts) {
    // One decimal is the 5, the other 99 are padding.
    EXPECT_EQ(NumberText::FormatFixed(0.5, 100), "0.5" + std::string(99, '0'));
    // 2^-101 has 101 fraction digits, the last a 5: an exact half at 100 decimals.
    EXPECT_EQ(NumberText::FormatNumber(-std::ldexp(1.0, -101), 100, Culture::German()),
              "-0," + std::string(30, '0') +
                  "3944304526105059027058642826413931148366032175545115023851394653320313");
}

TEST(NumberTextTest, NumberFormWithGroups) {
    // Rounding comes before grouping: 999.5 becomes 1000 and only then gets its separator. Groups
    // are cut in the integer part alone.
    ExpectFormats(NumberText::FormatNumber,
                  {
                      {1234567.89, 1, "1,234,567.9", "1.234.567,9"},
                      {999.5, 0, "1,000", "1.000"},
                      {-1234.5, 2, "-1,234.50", "-1.234,50"},
                      {123, 0, "123", "123"},
                      {1234, 0, "1,234", "1.234"},
                      {0, 2, "0.00", "0,00"},
                      {0.05, 1, "0.1", "0,1"},
                      {1e9, 0, "1,000,000,000", "1.000.000.000"},
                      {kInfinity, 0, "Infinity", "∞"},
                  });

    Culture varying;
    // Sizes apply from the right and the last one repeats: 789 is cut off first, then 56, 34 and
    // 12.
    varying.groupSizes = {3, 2};
    EXPECT_EQ(NumberText::FormatNumber(123456789, 0, varying), "12,34,56,789");
    // A size of zero ends the grouping, so all digits left of 789 stay together.
    varying.groupSizes = {3, 0};
    EXPECT_EQ(NumberText::FormatNumber(123456789, 0, varying), "123456,789");
    // With no sizes at all nothing is grouped.
    varying.groupSizes = {};
    EXPECT_EQ(NumberText::FormatNumber(123456789, 0, varying), "123456789");
}

TEST(NumberTextTest, IntegerForm) {
    Culture tilde;
    // An unusual sign shows that the formatter takes it from the culture instead of writing a
    // fixed minus.
    tilde.negativeSign = "~";
    EXPECT_EQ(NumberText::FormatInteger(std::int32_t{0}), "0");
    // The smallest integer has no positive counterpart in its type, so plain negation would
    // overflow.
    EXPECT_EQ(NumberText::FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(NumberText::FormatInteger(std::numeric_limits<std::int64_t>::max()),
              "9223372036854775807");
    EXPECT_EQ(NumberText::FormatInteger(std::int64_t{-5}, tilde), "~5");
    // Integers are not grouped, even in a culture that has a group separator.
    EXPECT_EQ(NumberText::FormatInteger(std::int32_t{1234567}, Culture::German()), "1234567");
}

TEST(NumberTextTest, CurrentCultureIsTheDefault) {
    // Makes German the current culture, which the calls below pick up because they pass none.
    ScopedCulture german(Culture::German());
    EXPECT_EQ(NumberText::FormatGeneral(1.5, 7), "1,5");
    EXPECT_EQ(NumberText::FormatNumber(1234.5, 1), "1.234,5");
    double value = 0;
    EXPECT_TRUE(NumberText::TryParseDouble("2,5", value));
    EXPECT_EQ(value, 2.5);
}

TEST(NumberTextTest, ParsesIntegers) {
    struct Case {
        const char* text;
        // The expected return value, false for text that is no integer as well as for a number too
        // large for the type.
        bool fits32;
        std::int32_t value32;
        bool fits64;
        std::int64_t value64;
    };
    // White space may surround the number but not split it or follow its sign. The limits are
    // tried from both sides: 2147483648 fails for 32 bits only, 9223372036854775808 for both.
    // Separators are refused, even where they would leave a whole number.
    const Case cases[] = {
        {"42", true, 42, true, 42},
        {" \t42\n ", true, 42, true, 42},
        {"+7", true, 7, true, 7},
        {"-0", true, 0, true, 0},
        {"007", true, 7, true, 7},
        {"-2147483648", true, INT32_MIN, true, INT32_MIN},
        {"2147483648", false, 0, true, 2147483648LL},
        {"-9223372036854775808", false, 0, true, INT64_MIN},
        {"9223372036854775808", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"   ", false, 0, false, 0},
        {"-", false, 0, false, 0},
        {"1 2", false, 0, false, 0},
        {"12a", false, 0, false, 0},
        {"--1", false, 0, false, 0},
        {"- 1", false, 0, false, 0},
        {"1,000", false, 0, false, 0},
        {"1.0", false, 0, false, 0},
        {"0x10", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // No case has this value, so finding it afterwards shows that a failed parse wrote
        // nothing.
        std::int32_t value32 = -99;
        EXPECT_EQ(NumberText::TryParseInt32(c.text, value32), c.fits32) << '"' << c.text << '"';
        EXPECT_EQ(value32, c.fits32 ? c.value32 : -99) << '"' << c.text << '"';
        std::int64_t value64 = -99;
        // The German culture changes none of the results, as separators have no place in an
        // integer.
        EXPECT_EQ(NumberText::TryParseInt64(c.text, value64, Culture::German()), c.fits64)
            << '"' << c.text << '"';
        EXPECT_EQ(value64, c.fits64 ? c.value64 : -99) << '"' << c.text << '"';
    }
    Culture tilde;
    tilde.negativeSign = "~";
    std::int32_t value = 0;
    EXPECT_TRUE(NumberText::TryParseInt32("~12", value, tilde));
    EXPECT_EQ(value, -12);
    // The culture's sign replaces the usual minus instead of being accepted beside it.
    EXPECT_FALSE(NumberText::TryParseInt32("-12", value, tilde));
}

TEST(NumberTextTest, ParsesDoubles) {
    struct Case {
        const char* text;
        bool german;
        bool parses;
        double value;
    };
    // Group separators may stand anywhere after the first digit of the integer part, so 1,2,3
    // reads as 123 but ,5 fails. Numbers too large for a double give infinity and those too small
    // give zero, and both count as parsed. The words for infinity and NaN are matched without
    // regard to case, and infinity only in the culture's own wording. Hexadecimal text, an
    // exponent without digits and a trailing suffix are refused.
    const Case cases[] = {
        {"1.5", false, true, 1.5},
        {" -1.5e3 ", false, true, -1500},
        {"+2.5E-2", false, true, 0.025},
        {"1,234,567.9", false, true, 1234567.9},
        {"1,2,3", false, true, 123},
        {".5", false, true, 0.5},
        {"5.", false, true, 5},
        {"-0", false, true, -0.0},
        {"1e400", false, true, kInfinity},
        {"-1e400", false, true, -kInfinity},
        {"1e-400", false, true, 0},
        {"0.000001e-320", false, true, 0},
        {"Infinity", false, true, kInfinity},
        {"+infinity", false, true, kInfinity},
        {"-INFINITY", false, true, -kInfinity},
        {" NaN ", false, true, kNaN},
        {"-nan", false, true, kNaN},
        {"1.234,5", true, true, 1234.5},
        {"1,5", true, true, 1.5},
        {"1.5", true, true, 15},  // the full stop groups digits in German
        {"∞", true, true, kInfinity},
        {"-∞", true, true, -kInfinity},
        {"", false, false, 0},
        {"  ", false, false, 0},
        {".", false, false, 0},
        {",5", false, false, 0},
        {"1e", false, false, 0},
        {"e5", false, false, 0},
        {"1.2.3", false, false, 0},
        {"1 000", false, false, 0},
        {"0x1p3", false, false, 0},
        {"1,234.5", true, false, 0},
        {"Infinity", true, false, 0},
        {"1.5f", false, false, 0},
    };
    for (const Case& c : cases) {
        const Culture& culture = c.german ? Culture::German() : Culture::Invariant();
        double value = 42;
        // Asserted, since comparing the value makes no sense when the parser's answer is already
        // wrong.
        ASSERT_EQ(NumberText::TryParseDouble(c.text, value, culture), c.parses)
            << '"' << c.text << '"';
        if (!c.parses) {
            EXPECT_EQ(value, 42) << '"' << c.text << '"';
        } else if (std::isnan(c.value)) {
            // NaN is unequal even to itself, so it needs a test of its own.
            EXPECT_TRUE(std::isnan(value)) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
            // Equality treats 0.0 and -0.0 as the same; only the sign bit shows that the minus of
            // "-0" was kept.
            EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << '"' << c.text << '"';
        }
    }
}

TEST(NumberTextTest, ParsesDoublesInCulturesCloseToTheInvariant) {
    Culture tilde;
    tilde.negativeSign = "~";
    Culture apostrophe;
    apostrophe.groupSeparator = "'";
    struct Case {
        // Refers to the cultures declared above, which must stay alive while the table is in use.
        const Culture& culture;
        const char* text;
        bool parses;
        double value;
    };
    // The culture's sign holds for the exponent too, so 1e~2 is 0.01 while 1e-2 fails. With an
    // apostrophe as group separator, the comma no longer belongs in a number.
    const Case cases[] = {
        {tilde, "~1.5", true, -1.5},
        {tilde, "-1.5", false, 0},
        {tilde, "1e~2", true, 0.01},
        {tilde, "1e-2", false, 0},
        {apostrophe, "1'234.5", true, 1234.5},
        {apostrophe, "1234.5", true, 1234.5},
        {apostrophe, "1,234.5", false, 0},
    };
    for (const Case& c : cases) {
        double value = 42;
        EXPECT_EQ(NumberText::TryParseDouble(c.text, value, c.culture), c.parses) << c.text;
        // On failure the variable must still hold the 42 it started with.
        EXPECT_EQ(value, c.parses ? c.value : 42) << c.text;
    }
}

TEST(NumberTextTest, ParsesFloatsWithSingleRounding) {
    struct Case {
        const char* text;
        float value;
    };
    // Rounding goes to the nearest float. The point halfway past the largest one lies near
    // 3.40282357e38, so 3.4028235e38 stays finite and 3.4028236e38 does not; 1e-46 is less than
    // half the smallest float and gives zero. In the last case a detour through double would lose
    // the final 1, leave an exact tie and round it to the even neighbour, 1.0.
    const Case cases[] = {
        {"0.1", 0.1f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"3.4028236e38", std::numeric_limits<float>::infinity()},  // past the halfway point
        {"1e39", std::numeric_limits<float>::infinity()},
        {"1e-46", 0.0f},
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        // Halfway between two floats only when first rounded to double: read directly it
        // rounds up.
        {"1.00000005960464477539062500001", 1.00000012f},
    };
    for (const Case& c : cases) {
        float value = 0;
        ASSERT_TRUE(NumberText::TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace engine
