#pragma once
// Epoch timestamps and conversions for the scripts. The epoch is 1970-01-01 00:00:00; the
// local epoch is that instant as a reading of the device's clock (kind Local).

#include <cstdint>
#include <string>

#include "platform/engine/DateTime.h"

namespace Ridgefell {

class DateTimeTool {
public:
    // Milliseconds (not seconds) from the epoch to now in UTC, rounded half to even.
    static std::int64_t GetTimeStampSecond();
    // The same at a given UTC instant.
    static std::int64_t GetTimeStampSecond(engine::DateTime utcNow);
    // Milliseconds from the local epoch to `time`, truncated toward zero.
    static std::int64_t GetTimeSpan(engine::DateTime time);
    // The local epoch plus `span` seconds, a local date-time.
    static engine::DateTime TimeSpanToDateTime(std::int64_t span);
    // TimeSpanToDateTime(span) in the current culture's short general form ("g").
    static std::string GetTimeStr(std::int64_t span);
    // Day of the month (1-31) of the current local date.
    static int GetDateTime_Day();

    static engine::DateTime LocalEpoch();
};

}  // namespace Ridgefell
