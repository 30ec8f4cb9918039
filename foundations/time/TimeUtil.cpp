/*
 * Counts days between a stored tick count and now in two ways: GetSubDays measures full 24-hour
 * spans, GetTotalDay compares calendar dates. From 23:00 to 01:00 the next day the first gives 0
 * and the second 1.
 */
#include "foundations/time/TimeUtil.h"

#include "platform/engine/Log.h"

namespace Ridgefell {

using engine::DateTime;

std::int64_t TimeUtil::GetTicks() { return DateTime::Now().Ticks(); }

int TimeUtil::GetSubDays(std::int64_t startTimer) { return GetSubDays(startTimer, DateTime::Now()); }

int TimeUtil::GetSubDays(std::int64_t startTimer, DateTime now) {
    engine::Log::Error("存储时间     " + DateTime(startTimer).ToString("G"));
    engine::Log::Error("当前时间     " + now.ToString("G"));
    return static_cast<int>((now - DateTime(startTimer)).Duration().TotalDays());
}

int TimeUtil::GetTotalDay(std::int64_t startTime) { return GetTotalDay(startTime, DateTime::Now()); }

int TimeUtil::GetTotalDay(std::int64_t startTime, DateTime now) {
    return (now.Date() - DateTime(startTime).Date()).Days();
}

}  // namespace Ridgefell
