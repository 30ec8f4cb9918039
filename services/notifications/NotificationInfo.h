#pragma once
// One local notification as the scripts describe it: its title and text, when it fires, the
// application package's small and large icon ids, and how often it repeats (none: once). A
// plain value record; nothing in it reaches the phone until a sender is given its fields.

#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace Ridgefell {

struct NotificationInfo {
    std::string title;
    std::string text;
    engine::DateTime time;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<engine::TimeSpan> repeatInterval;
};

}  // namespace Ridgefell
