#pragma once
// Scheduling helpers over AndroidNotificationSender (no icons), and the app's permission page
// on the phone (its Java class "com.PermissionPageManagement"). A missing Java class or a
// failing call is logged; the permission then reads as not granted. Main thread only.

#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace Ridgefell {

class NotificationSender {
public:
    NotificationSender() = delete;

    static inline const std::string kPermissionClass = "com.PermissionPageManagement";

    // After the span, every day when `repeat`.
    static void Push(int _day, int _hour, int _minute, int _second, const std::string& _content,
                     const std::string& _title, bool repeat);
    // At the next noon, once.
    static void PushHour12(const std::string& _content, const std::string& _title);
    // The span PushHour12 waits from `now`, in whole seconds: before 12:00 up to 12:00 of the
    // day, from 12:00 on up to 12:00 of the next day.
    static engine::TimeSpan PushHour12Span(engine::DateTime now);
    // Now plus the span.
    static engine::DateTime GetNotificationTime(int day, int hour, int minute, int second);
    static bool GetPermissionStatus();
    // Opens the permission page (on Android only).
    static void OpenSetting();
};

}  // namespace Ridgefell
