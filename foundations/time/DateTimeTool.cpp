/*
 * Converts between date-times and counts from the Unix epoch, using two origins: the UTC epoch for
 * time stamps and the local epoch for the other conversions. Units differ as well: GetTimeSpan
 * yields milliseconds while TimeSpanToDateTime and GetTimeStr take seconds, so a result of the
 * first must be divided by 1000 before it goes to the others.
 */
#include "foundations/time/DateTimeTool.h"

#include <cmath>

namespace Ridgefell {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime DateTimeTool::LocalEpoch() {
    return DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc).ToLocalTime();
}

std::int64_t DateTimeTool::GetTimeStampSecond() { return GetTimeStampSecond(DateTime::UtcNow()); }

std::int64_t DateTimeTool::GetTimeStampSecond(DateTime utcNow) {
    const TimeSpan sinceEpoch = utcNow - DateTime(DateTime::UnixEpochTicks);
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(sinceEpoch.TotalMilliseconds()));
}

std::int64_t DateTimeTool::GetTimeSpan(DateTime time) {
    return static_cast<std::int64_t>((time - LocalEpoch()).TotalMilliseconds());
}

DateTime DateTimeTool::TimeSpanToDateTime(std::int64_t span) {
    return LocalEpoch() + TimeSpan::FromSeconds(static_cast<double>(span));
}

std::string DateTimeTool::GetTimeStr(std::int64_t span) { return TimeSpanToDateTime(span).ToString("g"); }

int DateTimeTool::GetDateTime_Day() { return DateTime::Now().Day(); }

}  // namespace Ridgefell
