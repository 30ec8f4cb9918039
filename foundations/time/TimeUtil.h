#pragma once
// Whole-day counts against a stored local tick count, for the scripts. A scene component
// without fields or instance behaviour.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"

namespace Ridgefell {

class TimeUtil : public engine::Component {
public:
    // Ticks of the current local date-time.
    static std::int64_t GetTicks();
    // Whole days between now and `startTimer` ticks, without sign; both instants are logged.
    static int GetSubDays(std::int64_t startTimer);
    static int GetSubDays(std::int64_t startTimer, engine::DateTime now);
    // Calendar days from the date of `startTime` to today, negative for a later date.
    static int GetTotalDay(std::int64_t startTime);
    static int GetTotalDay(std::int64_t startTime, engine::DateTime now);
};

}  // namespace Ridgefell
