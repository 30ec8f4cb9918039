/*
 * Checks a date and time value that counts ticks of 100 nanoseconds from the start of year 1 and
 * carries a kind: UTC, local or unspecified. The tests cover calendar fields, arithmetic, zone
 * conversion, formatting and parsing, often going from text to value and back. Local results
 * depend on the process time zone, so the fixture fixes it at UTC+8, and expected local times
 * build on that. Bad components are logged and give zero, while failed parsing answers false and
 * leaves its target alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "tests/support/ScopedTimeZone.h"

using namespace engine;
using testing_support::ScopedTimeZone;

namespace {

// UTC+8 all year, and Central European time with its summer offset.
constexpr const char* Beijing = "CST-8";
// In this POSIX form offsets count westward, so "CET-1" is one hour ahead of UTC. Summer time runs
// from the last Sunday of March to the last Sunday of October.
constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

class DateTimeTest : public ::testing::Test {
protected:
    ScopedTimeZone zone_{Beijing};
};

}  // namespace

TEST_F(DateTimeTest, CalendarFieldsFollowTheTicks) {
    const DateTime value(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 250);
    EXPECT_EQ(value.DayOfWeek(), Weekday::Thursday);
    // 2024 is a leap year: 31 days of January and 29 of February make 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // The largest value is the last tick of the last day, one tick before the year 10000 would
    // begin.
    EXPECT_EQ(DateTime(9999, 12, 31).Ticks() + TimeSpan::TicksPerDay - 1, DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Weekday::Monday);
}

TEST_F(DateTimeTest, InvalidComponentsAndTicksLogAndGiveTheZeroDateTime) {
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_EQ(DateTime(2023, 2, 29).Ticks(), 0);
    EXPECT_EQ(DateTime(2023, 13, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2023, 1, 1, 24).Ticks(), 0);
    EXPECT_EQ(DateTime(-1).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 1).Ticks(), 0);
    // Arithmetic that would leave the range logs an error and keeps the value at its limit, unlike
    // the constructors above, which fall back to zero.
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
    Log::SetEcho(true);
    // Five refused constructions and two refused sums make seven. The capture still receives them
    // while the echo is off.
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
}

TEST_F(DateTimeTest, ArithmeticUsesTicksAndKeepsTheKind) {
    const DateTime utc(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime later = utc + TimeSpan::FromHours(36);
    EXPECT_EQ(later, DateTime(2020, 1, 2, 12));
    // The comparison above ignores the kind, so it would pass even if the kind were lost. It has
    // to be checked separately.
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - utc, TimeSpan::FromHours(36));
    // Kinds take no part in comparison.
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local), utc);
}

TEST_F(DateTimeTest, LocalConversionsUseTheZoneOffsetAtTheInstant) {
    const DateTime utc(2020, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2020, 6, 1, 20));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(1970, 1, 1, 8));

    // Replaces the fixture's zone for the rest of this test. 12:00 UTC becomes 13:00 in January
    // and 14:00 in June, so the offset must be taken from the date being converted and not from
    // today.
    ScopedTimeZone berlin(Berlin);
    EXPECT_EQ(DateTime(2020, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 13);
    EXPECT_EQ(utc.ToLocalTime().Hour(), 14);
    // Before 1970 too.
    EXPECT_EQ(DateTime(1960, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(1959, 12, 31, 23));
}

TEST_F(DateTimeTest, NowAndUtcNowAgree) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Subtraction works on the raw ticks and ignores the kinds, so the difference is the zone
    // offset of 8 hours. The tolerance of 0.01 hours, 36 seconds, covers the time between the two
    // clock readings.
    EXPECT_NEAR((local - utc).TotalHours(), 8.0, 0.01);
    EXPECT_GT(utc.Year(), 2020);
}

TEST_F(DateTimeTest, RoundTripFormMarksTheKind) {
    const DateTime base(2020, 3, 4, 5, 6, 7);
    // 1234567 ticks are 0.1234567 seconds, which fills all seven decimals of the round-trip form
    // and would show a lost digit.
    const DateTime value = base + TimeSpan(1234567);
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Utc).ToString("o"),
              "2020-03-04T05:06:07.1234567Z");
    EXPECT_EQ(DateTime::SpecifyKind(value, DateTimeKind::Local).ToString("o"),
              "2020-03-04T05:06:07.1234567+08:00");
    EXPECT_EQ(value.ToString("O"), "2020-03-04T05:06:07.1234567");
    // The round-trip form ignores the culture.
    EXPECT_EQ(value.ToString("o", Culture::German()), "2020-03-04T05:06:07.1234567");
    EXPECT_EQ(DateTime().ToString("o"), "0001-01-01T00:00:00.0000000");
}

TEST_F(DateTimeTest, RoundTripTextParsesBackToTheSameInstantAndKind) {
    // This is the last tick of the last second of November. Any rounding on the way through text
    // would carry into December.
    const DateTime value = DateTime(2021, 11, 30, 23, 59, 59) + TimeSpan(9999999);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime original = DateTime::SpecifyKind(value, kind);
        for (const Culture* culture : {&Culture::Invariant(), &Culture::German()}) {
            DateTime parsed;
            ASSERT_TRUE(DateTime::TryParse(original.ToString("o"), parsed, *culture,
                                           DateTimeStyles::RoundtripKind));
            EXPECT_EQ(parsed.Ticks(), original.Ticks());
            EXPECT_EQ(parsed.Kind(), kind);
        }
    }
}

TEST_F(DateTimeTest, ParsedOffsetsBecomeLocalTime) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse("2020-01-01T00:00:00+02:00", parsed, Culture::Invariant(),
                                   DateTimeStyles::RoundtripKind));
    // Midnight at +02:00 is 22:00 UTC on the day before, and 8 hours later it is 06:00 local time.
    EXPECT_EQ(parsed, DateTime(2020, 1, 1, 6));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
    // Without the round-trip style a "Z" is converted to local time as well.
    ASSERT_TRUE(DateTime::TryParse("2020-01-01T00:00:00Z", parsed));
    EXPECT_EQ(parsed, DateTime(2020, 1, 1, 8));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, GeneralFormsFollowTheCulture) {
    // Day and month are both small but different, so swapping them would still give a valid date
    // and shows up in the text: 03/04 against 04.03.
    const DateTime value(2020, 3, 4, 5, 6, 7);
    EXPECT_EQ(value.ToString("g", Culture::Invariant()), "03/04/2020 05:06");
    EXPECT_EQ(value.ToString("G", Culture::Invariant()), "03/04/2020 05:06:07");
    EXPECT_EQ(value.ToString(), "03/04/2020 05:06:07");
    EXPECT_EQ(value.ToString("g", Culture::German()), "04.03.2020 05:06");
    EXPECT_EQ(value.ToString("G", Culture::German()), "04.03.2020 05:06:07");
    EXPECT_EQ(value.ToString("D", Culture::German()), "Mittwoch, 4. März 2020");
    EXPECT_EQ(value.ToString("F", Culture::Invariant()), "Wednesday, 04 March 2020 05:06:07");
}

TEST_F(DateTimeTest, CustomPatterns) {
    // 1200000 ticks are 0.12 seconds. "fff" pads this to 120, while the "F" letters drop trailing
    // zeros and leave 12.
    const DateTime value = DateTime(2009, 6, 15, 13, 45, 30) + TimeSpan(1200000);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yy-M-d h:m:s tt", "09-6-15 1:45:30 PM"},
        {"ddd, MMM dd yyyy", "Mon, Jun 15 2009"},
        {"HH:mm:ss.fff", "13:45:30.120"},
        {"HH:mm:ss.FFFFFFF", "13:45:30.12"},
        {"'at' HH\\h", "at 13h"},
        {"%d", "15"},
    };
    for (const auto& c : cases) EXPECT_EQ(value.ToString(c.pattern), c.text) << c.pattern;
    // With no fraction at all, "FFF" removes the dot before it as well.
    EXPECT_EQ(DateTime(2009, 6, 15, 13, 45, 30).ToString("ss.FFF"), "30");
}

TEST_F(DateTimeTest, ParsesCultureAndIsoForms) {
    const struct {
        const char* text;
        const Culture* culture;
        DateTime expected;
    } cases[] = {
        {"03/04/2020 05:06:07", &Culture::Invariant(), DateTime(2020, 3, 4, 5, 6, 7)},
        {" 3/4/2020 5:06 PM ", &Culture::Invariant(), DateTime(2020, 3, 4, 17, 6)},
        {"03/04/2020", &Culture::Invariant(), DateTime(2020, 3, 4)},
        {"04.03.2020 05:06", &Culture::German(), DateTime(2020, 3, 4, 5, 6)},
        {"Mittwoch, 4. März 2020", &Culture::German(), DateTime(2020, 3, 4)},
        {"Wednesday, 04 March 2020 05:06:07", &Culture::Invariant(), DateTime(2020, 3, 4, 5, 6, 7)},
        {"2020-03-04", &Culture::German(), DateTime(2020, 3, 4)},
        {"2020-03-04 05:06:07.5", &Culture::Invariant(),
         DateTime(2020, 3, 4, 5, 6, 7, 500)},
        {"2020-03-04T05:06", &Culture::Invariant(), DateTime(2020, 3, 4, 5, 6)},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed, *c.culture)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
        // None of these texts carries a "Z" or an offset, so the parser must not assume a zone.
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST_F(DateTimeTest, TimeAloneLiesOnToday) {
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse("12:30", parsed));
    EXPECT_EQ(parsed.Date(), DateTime::Now().Date());
    EXPECT_EQ(parsed.TimeOfDay(), TimeSpan(0, 12, 30, 0));
}

TEST_F(DateTimeTest, RejectsMalformedTextAndKeepsTheTarget) {
    // Some of these fail on a single detail: "13/01/2020" because the month comes first, "13:00
    // PM" because the hour does not fit a 12-hour clock, and the final dot because no digits
    // follow it.
    for (const char* text : {"", "   ", "2020-02-30", "2020-13-01", "13/01/2020", "25:00",
                             "2020-01-01T10:00:00.", "2020-01-01T10:00:00+25:00",
                             "03/04/2020 13:00 PM", "hello", "03/04/2020 x"}) {
        // The target starts with a recognizable date, so a parser that wrote a partial result
        // before failing would be noticed.
        const DateTime before(2000, 1, 1);
        DateTime target = before;
        EXPECT_FALSE(DateTime::TryParse(text, target)) << text;
        EXPECT_EQ(target, before) << text;
    }
}
