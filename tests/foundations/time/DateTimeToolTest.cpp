/*
 * Dates are turned into epoch counts and back, and the distance between two dates is measured in
 * days. The fixture fixes the local time zone, because the epoch conversions go through local time
 * and their expected texts would otherwise depend on the machine. Day distances come in two kinds
 * that differ around midnight: one divides elapsed time, the other compares calendar dates.
 */
#include <gtest/gtest.h>

#include "foundations/time/DateTimeTool.h"
#include "foundations/time/TimeUtil.h"
#include "platform/engine/Log.h"
#include "tests/support/ScopedTimeZone.h"

using namespace Ridgefell;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

class DateHelpers : public ::testing::Test {
protected:
    // In this notation the sign is reversed: -8 means eight hours ahead of UTC.
    testing_support::ScopedTimeZone zone_{"CST-8"};  // UTC+8
};

}  // namespace

TEST_F(DateHelpers, TimeStampIsMillisecondsRoundedHalfToEven) {
    const DateTime midnight(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // A tick is 100 nanoseconds, so 10,000 make a millisecond. The 5000 ticks are 0.5 ms and go to
    // the even 0, 15000 are 1.5 ms and go to 2, and 6000 are 0.6 ms and go up to 1.
    EXPECT_EQ(DateTimeTool::GetTimeStampSecond(midnight + TimeSpan(5000)), 1577836800000);
    EXPECT_EQ(DateTimeTool::GetTimeStampSecond(midnight + TimeSpan(15000)), 1577836800002);
    EXPECT_EQ(DateTimeTool::GetTimeStampSecond(midnight + TimeSpan(6000)), 1577836800001);
    const std::int64_t now = DateTimeTool::GetTimeStampSecond();
    // The clock moves between the two readings, so they are allowed to differ by up to 1000 ms.
    EXPECT_NEAR(static_cast<double>(now),
                static_cast<double>(DateTimeTool::GetTimeStampSecond(DateTime::UtcNow())), 1000.0);
}

TEST_F(DateHelpers, EpochConversionsWorkInTheLocalZone) {
    const DateTime epoch = DateTimeTool::TimeSpanToDateTime(0);
    // Zero seconds is midnight UTC, which is 08:00 in the fixture's zone; 3600 seconds further on
    // gives the 09:00 expected below.
    EXPECT_EQ(epoch, DateTime(1970, 1, 1, 8));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeTool::GetTimeSpan(epoch), 0);
    // Seconds in, milliseconds out.
    EXPECT_EQ(DateTimeTool::GetTimeSpan(DateTimeTool::TimeSpanToDateTime(90)), 90000);
    // 15000 ticks before the epoch is -1.5 ms. Truncation gives -1, where rounding down would give
    // -2.
    EXPECT_EQ(DateTimeTool::GetTimeSpan(epoch + TimeSpan(-15000)), -1);  // truncated toward zero
    EXPECT_EQ(DateTimeTool::GetTimeStr(3600), "01/01/1970 09:00");
    engine::ScopedCulture german(engine::Culture::German());
    EXPECT_EQ(DateTimeTool::GetTimeStr(3600), "01.01.1970 09:00");
}

TEST_F(DateHelpers, DayOfMonthIsToday) {
    const int day = DateTimeTool::GetDateTime_Day();
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
    EXPECT_EQ(DateTime(2024, 2, 29).Day(), 29);
}

TEST_F(DateHelpers, SubDaysCountsWholeDaysWithoutSignAndLogsBothTimes) {
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    const DateTime now(2024, 5, 10, 0, 1);
    const std::int64_t yesterdayLate = DateTime(2024, 5, 9, 23, 59).Ticks();
    // Midnight lies between the two times, but only two minutes have passed, so no whole day is
    // counted. The 36 hours below are 1.5 days ahead and give 1, with the sign dropped.
    EXPECT_EQ(TimeUtil::GetSubDays(yesterdayLate, now), 0);
    EXPECT_EQ(TimeUtil::GetSubDays((now + TimeSpan::FromHours(36)).Ticks(), now), 1);
    EXPECT_EQ(TimeUtil::GetSubDays((now - TimeSpan::FromHours(72)).Ticks(), now), 3);
    engine::Log::SetEcho(true);
    const auto errors = log.Messages(engine::LogLevel::Error);
    // Three calls log two messages each, the stored time before the current one.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "存储时间     05/09/2024 23:59:00");
    EXPECT_EQ(errors[1], "当前时间     05/10/2024 00:01:00");
}

TEST_F(DateHelpers, TotalDayCountsCalendarDaysWithSign) {
    const DateTime now(2024, 5, 10, 0, 1);
    // The same two minutes across midnight count as one day here, because the dates are compared
    // and not the elapsed time. A stored date in the future gives a negative count.
    EXPECT_EQ(TimeUtil::GetTotalDay(DateTime(2024, 5, 9, 23, 59).Ticks(), now), 1);
    EXPECT_EQ(TimeUtil::GetTotalDay(DateTime(2024, 5, 10, 23, 59).Ticks(), now), 0);
    EXPECT_EQ(TimeUtil::GetTotalDay(DateTime(2024, 5, 12).Ticks(), now), -2);
    // 2024 is a leap year, so 29 February lies between the two dates and the distance is 2.
    EXPECT_EQ(TimeUtil::GetTotalDay(DateTime(2024, 2, 28).Ticks(), DateTime(2024, 3, 1)), 2);
    EXPECT_EQ(TimeUtil::GetTotalDay(TimeUtil::GetTicks()), 0);
}
