/*
 * Text is converted to numbers, vectors, colours, dates, spans and enums, and small edits such as
 * tags are made to strings. The To functions return a default when the text does not parse, while
 * the ConvertTo functions return false and leave the target as it was. Number and date formats
 * follow the current culture, which the tests switch to German within a scope. Enum conversion
 * also logs an error when it fails, and it needs a table of member names for the type.
 */
#include <gtest/gtest.h>

#include "foundations/text/StringExtension.h"
#include "platform/engine/Log.h"

using namespace Ridgefell;
using engine::Color;
using engine::Culture;
using engine::ScopedCulture;
using engine::Vector2;
using engine::Vector3;

namespace {

// The values are separate bits, so names can be combined: Sun and Snow make 1 + 4 = 5.
enum class Weather { Sun = 1, Rain = 2, Snow = 4 };

}  // namespace

// Supplies the names that ConvertToEnum matches against. The specialisation must come before the
// first use for Weather, and it stands outside the unnamed namespace because it belongs to a
// template of Ridgefell.
template <>
struct Ridgefell::EnumMembers<Weather> {
    static constexpr std::array<std::pair<std::string_view, Weather>, 3> members{
        {{"Sun", Weather::Sun}, {"Rain", Weather::Rain}, {"Snow", Weather::Snow}}};
};

// Surrounding blanks and letter case are ignored for bools, but "1" and "yes" are not bool texts
// and give the default, which is false when omitted.
TEST(StringExtension, BoolsAndIntegers) {
    EXPECT_TRUE(StringExtension::ToBool(" TRUE "));
    EXPECT_FALSE(StringExtension::ToBool("False", true));
    EXPECT_TRUE(StringExtension::ToBool("1", true));  // the default
    EXPECT_FALSE(StringExtension::ToBool("yes"));
    EXPECT_EQ(StringExtension::ToInt(" 42 "), 42);
    EXPECT_EQ(StringExtension::ToInt("-7"), -7);
    EXPECT_EQ(StringExtension::ToInt("4.2", 9), 9);
    // One more than the largest 32-bit int: it gives the default and does not wrap round. ToLong
    // reads the same text, and fails in turn at one past its own maximum.
    EXPECT_EQ(StringExtension::ToInt("2147483648", 9), 9);
    EXPECT_EQ(StringExtension::ToInt("", 9), 9);
    EXPECT_EQ(StringExtension::ToLong("2147483648"), 2147483648LL);
    EXPECT_EQ(StringExtension::ToLong("9223372036854775808", -1), -1);
}

TEST(StringExtension, ConvertToKeepsTheTargetOnFailure) {
    int number = 5;
    EXPECT_FALSE(StringExtension::ConvertTo("five", number));
    EXPECT_EQ(number, 5);
    bool flag = true;
    EXPECT_FALSE(StringExtension::ConvertTo("", flag));
    EXPECT_TRUE(flag);
    Vector2 v(1, 2);
    // Too many components are a failure, not a reason to take the first two, and no part of the
    // target is written.
    EXPECT_FALSE(StringExtension::ConvertTo("(3, 4, 5)", v));
    EXPECT_TRUE(v.Equals(Vector2(1, 2)));
    engine::DateTime date(2000, 1, 1);
    EXPECT_FALSE(StringExtension::ConvertTo("not a date", date));
    EXPECT_EQ(date, engine::DateTime(2000, 1, 1));
}

TEST(StringExtension, FloatsFollowTheCurrentCulture) {
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("1,234.5"), 1234.5f);
    EXPECT_DOUBLE_EQ(StringExtension::ToDouble("-2.5e3"), -2500.0);
    ScopedCulture german(Culture::German());
    // In German the dot groups digits and the comma marks the decimals, the reverse of the texts
    // above.
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("1.234,5"), 1234.5f);
    EXPECT_DOUBLE_EQ(StringExtension::ToDouble("0,25"), 0.25);
    // One stray character at the end rejects the whole text; the leading number is not used.
    EXPECT_EQ(StringExtension::ToFloat("1.5x", 7), 7.0f);
}

TEST(StringExtension, Vectors) {
    const struct {
        const char* text;
        bool ok;
        Vector3 value;
    } cases[] = {
        {"1.5,2,3", true, {1.5f, 2, 3}},
        {" (1.5, 2, -3) ", true, {1.5f, 2, -3}},
        {"((1,2,3))", true, {1, 2, 3}},
        {"1,2", false, {}},
        {"1,2,3,4", false, {}},
        {"1,,3", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a value that no case expects, so a conversion that reports success without
        // writing would be caught.
        Vector3 v(9, 9, 9);
        EXPECT_EQ(StringExtension::ConvertTo(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_TRUE(v.Equals(c.value)) << c.text;
        }
    }
    EXPECT_TRUE(StringExtension::ToVector2("(1.5, 2)").Equals(Vector2(1.5f, 2)));
    EXPECT_TRUE(StringExtension::ToVector2("(1.5, 2, 3)", Vector2(7, 7)).Equals(Vector2(7, 7)));
    ScopedCulture german(Culture::German());
    // The comma splits the components, so none can carry a decimal separator.
    EXPECT_TRUE(StringExtension::ToVector2("1,5, 2", Vector2(7, 7)).Equals(Vector2(7, 7)));
    // Whole numbers have no decimal separator, so they still parse under a culture that uses the
    // comma for it.
    EXPECT_TRUE(StringExtension::ToVector2("1, 2").Equals(Vector2(1, 2)));
}

// The text must start with exactly "RGBA(", in capitals and without a space before the bracket,
// and must carry all four components. Hex texts are not accepted by ToColor.
TEST(StringExtension, Colours) {
    EXPECT_TRUE(StringExtension::ToColor("RGBA(1, 0, 0, 0.5)").Equals(Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(StringExtension::ToColor("RGBA(1, 0, 0)", Color::blue).Equals(Color::blue));
    EXPECT_TRUE(StringExtension::ToColor("RGBA (1, 0, 0, 1)", Color::blue).Equals(Color::blue));
    EXPECT_TRUE(StringExtension::ToColor("rgba(1, 0, 0, 1)", Color::blue).Equals(Color::blue));
    EXPECT_TRUE(StringExtension::ToColor("#FF0000", Color::blue).Equals(Color::blue));
    Color target = Color::green;
    // The 0x prefix is not accepted by the hex conversion either, and the target keeps its colour.
    EXPECT_FALSE(StringExtension::HexConvertTo("0xFF00FF", target));
    EXPECT_TRUE(target.Equals(Color::green));
}

TEST(StringExtension, DatesAndSpansUseTheCurrentCulture) {
    // The starting culture reads the month first, so this is 4 March. The ISO form below it is
    // accepted as well.
    EXPECT_EQ(StringExtension::ToDateTime("03/04/2020 05:06"), engine::DateTime(2020, 3, 4, 5, 6));
    EXPECT_EQ(StringExtension::ToDateTime("2020-03-04T05:06:07"), engine::DateTime(2020, 3, 4, 5, 6, 7));
    EXPECT_EQ(StringExtension::ToDateTime("junk").Ticks(), 0);
    EXPECT_EQ(StringExtension::ToTimeSpan(" 1.02:03:04 "), engine::TimeSpan(1, 2, 3, 4));
    // A bare number counts as days, whereas the one-argument TimeSpan in the next line counts
    // ticks.
    EXPECT_EQ(StringExtension::ToTimeSpan("3"), engine::TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(StringExtension::ToTimeSpan("junk", engine::TimeSpan(5)), engine::TimeSpan(5));
    ScopedCulture german(Culture::German());
    EXPECT_EQ(StringExtension::ToDateTime("04.03.2020"), engine::DateTime(2020, 3, 4));
    // The fraction of a second takes the culture's decimal comma: 1,5 is one second and 500
    // milliseconds.
    EXPECT_EQ(StringExtension::ToTimeSpan("00:00:01,5"), engine::TimeSpan(0, 0, 0, 1, 500));
}

TEST(StringExtension, EnumsByNameFlagsOrNumber) {
    Weather weather = Weather::Sun;
    EXPECT_TRUE(StringExtension::ConvertToEnum("rain", weather));
    EXPECT_EQ(weather, Weather::Rain);
    // Names separated by a comma are combined as flags, so the result 5 is valid although no
    // single member has it.
    EXPECT_TRUE(StringExtension::ConvertToEnum("Sun, Snow", weather));
    EXPECT_EQ(static_cast<int>(weather), 5);
    EXPECT_TRUE(StringExtension::ConvertToEnum("2", weather));
    EXPECT_EQ(weather, Weather::Rain);

    engine::LogCapture log;
    // Echo is switched off because the four failures below log on purpose. The capture still
    // receives the messages, and the echo is restored afterwards since the setting is shared.
    engine::Log::SetEcho(false);
    // The last argument turns off the case-insensitive match that let "rain" through above.
    EXPECT_FALSE(StringExtension::ConvertToEnum("snow", weather, false));
    EXPECT_FALSE(StringExtension::ConvertToEnum("Hail", weather));
    EXPECT_FALSE(StringExtension::ConvertToEnum("  ", weather));
    EXPECT_FALSE(StringExtension::ConvertToEnum("2x", weather));
    engine::Log::SetEcho(true);
    // Rain is left from the last success, so none of the four failures wrote to the target. Each
    // of them logged one error.
    EXPECT_EQ(weather, Weather::Rain);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Hail'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Weather"));
}

TEST(StringExtension, CloneSuffixAndTags) {
    EXPECT_EQ(StringExtension::RemoveCloneSuffix("Rider(Clone)(Clone)"), "Rider");
    // The suffix is removed wherever it occurs, not just at the end, and as often as it occurs.
    EXPECT_EQ(StringExtension::RemoveCloneSuffix("A(Clone)B"), "AB");
    EXPECT_EQ(StringExtension::RemoveCloneSuffix("Rider"), "Rider");
    EXPECT_EQ(StringExtension::AddTag("hi", "b"), "<b>hi</b>");
    EXPECT_EQ(StringExtension::AddTag("hi", "size", "12"), "<size=12>hi</size>");
    EXPECT_EQ(StringExtension::AddTag("hi", "size", 12), "<size=12>hi</size>");
    // An empty value still writes the equals sign, unlike the form without a value.
    EXPECT_EQ(StringExtension::AddTag("hi", "x", ""), "<x=>hi</x>");
    EXPECT_EQ(StringExtension::AddColorTag("hi", "#ff0000"), "<color=#ff0000>hi</color>");
    ScopedCulture german(Culture::German());
    // Numeric values are formatted by the current culture, so the same call writes a different tag
    // under German.
    EXPECT_EQ(StringExtension::AddTag("hi", "scale", 1.5), "<scale=1,5>hi</scale>");
}
