/*
 * Pins down a time span that stores signed 64-bit ticks, with ten million ticks to the second. The
 * tests cover printing, parsing, the split into components, and arithmetic at the ends of the
 * range. Text and ticks are checked in both directions, so a change to the printed form has to be
 * matched in the parser. Parsing reports failure through its return value, while overflowing
 * arithmetic clamps and logs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/TimeSpan.h"

using namespace engine;

namespace {

constexpr std::int64_t Day = TimeSpan::TicksPerDay;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
constexpr std::int64_t Minute = TimeSpan::TicksPerMinute;
constexpr std::int64_t Second = TimeSpan::TicksPerSecond;

}  // namespace

// One minus sign covers the whole value, so the parts behind it print as positive numbers. The
// fraction has seven digits, one per power of ten of a tick: 1234567 ticks print as .1234567. The
// smallest value is a case of its own because its magnitude does not fit in a signed 64-bit
// integer.
TEST(TimeSpan, ConstantFormShowsDaysAndFractionOnlyWhenPresent) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {Hour + 2 * Minute + 3 * Second, "01:02:03"},
        {3 * Day + 4 * Hour, "3.04:00:00"},
        {-(Day + 30 * Second + 5), "-1.00:00:30.0000005"},
        {1234567, "00:00:00.1234567"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
        {INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text) << c.ticks;
}

// The meaning depends on the number of parts. A lone number is days, two parts are hours and
// minutes, and four parts split by colons begin with days. Blanks around the text are ignored, and
// a fraction of .5 is padded to 5,000,000 ticks.
TEST(TimeSpan, ParsesConstantAndGeneralForms) {
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"01:02:03", Hour + 2 * Minute + 3 * Second},
        {"  1:02  ", Hour + 2 * Minute},
        {"3.04:05", 3 * Day + 4 * Hour + 5 * Minute},
        {"3.04:05:06.5", 3 * Day + 4 * Hour + 5 * Minute + 6 * Second + 5'000'000},
        {"3:04:05:06", 3 * Day + 4 * Hour + 5 * Minute + 6 * Second},
        {"-00:00:00.0000001", -1},
        {"7", 7 * Day},
        {"-1.00:00:30.0000005", -(Day + 30 * Second + 5)},
        {"10675199.02:48:05.4775807", INT64_MAX},
    };
    for (const auto& c : cases) {
        TimeSpan parsed;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed.Ticks(), c.ticks) << c.text;
    }
}

// Among the refused texts are hours of 24, minutes or seconds of 60, a fraction of eight digits, a
// fraction without seconds, and a value one tick above the maximum.
TEST(TimeSpan, RejectsMalformedTextAndKeepsTheTarget) {
    for (const char* text : {"", "  ", "1.02", "24:00", "01:60", "01:02:60", "1:02:03.12345678",
                             "1:02:03.", "1:02x", "--1", "10675199.02:48:05.4775808",
                             "99999999999999999999", "1:02.5"}) {
        // A value no parse would leave by chance, so a target that was written to before the
        // failure would show up.
        TimeSpan target(42);
        EXPECT_FALSE(TimeSpan::TryParse(text, target)) << text;
        EXPECT_EQ(target.Ticks(), 42) << text;
    }
}

// German text may use a comma or a point before the fraction; the invariant culture takes just the
// point.
TEST(TimeSpan, FractionFollowsTheCultureDecimalSeparatorToo) {
    TimeSpan parsed;
    ASSERT_TRUE(TimeSpan::TryParse("00:00:01,25", parsed, Culture::German()));
    EXPECT_EQ(parsed.Ticks(), Second + 2'500'000);
    EXPECT_FALSE(TimeSpan::TryParse("00:00:01,25", parsed, Culture::Invariant()));
    ASSERT_TRUE(TimeSpan::TryParse("00:00:01.5", parsed, Culture::German()));
    EXPECT_EQ(parsed.Ticks(), Second + 5'000'000);
}

TEST(TimeSpan, EveryConstantTextRoundTrips) {
    // The value -Day - 1 puts a sign, a day part and a single tick into one text:
    // -1.00:00:00.0000001.
    for (std::int64_t ticks : {std::int64_t{0}, std::int64_t{1}, -Day - 1, 123 * Day + 45 * Second,
                               INT64_MAX, INT64_MIN + 1}) {
        TimeSpan parsed;
        ASSERT_TRUE(TimeSpan::TryParse(TimeSpan(ticks).ToString(), parsed)) << ticks;
        EXPECT_EQ(parsed.Ticks(), ticks);
    }
}

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    // Each component of a negative span is negative or zero, so the parts add up to the whole
    // without a separate sign.
    const TimeSpan span = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    // A millisecond has 10,000 ticks, so 0.00005 ms is half a tick and comes out as 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // nearest tick
    EXPECT_EQ(span.Duration(), TimeSpan(1, 2, 3, 4, 5));
}

TEST(TimeSpan, OverflowClampsAndLogsInsteadOfWrapping) {
    LogCapture log;
    // Keeps the five expected errors from being echoed; the capture still counts them.
    Log::SetEcho(false);
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The smallest 64-bit value has no positive counterpart, so its negation clamps to the
    // maximum, one tick short of the true result.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    // NaN has no nearest limit to clamp to, so it becomes zero, and it is logged like the
    // overflows.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    Log::SetEcho(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
}
