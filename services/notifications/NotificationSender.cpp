#include "services/notifications/NotificationSender.h"

#include <optional>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/Application.h"
#include "services/notifications/AndroidNotificationSender.h"
#include "services/notifications/GuardedCall.h"

namespace Ridgefell {

void NotificationSender::Push(int _day, int _hour, int _minute, int _second, const std::string& _content,
                              const std::string& _title, bool repeat) {
    AndroidNotificationSender::SendNotification(_title, _content, _day, _hour, _minute, _second, "", "",
                                                repeat ? std::optional(engine::TimeSpan::FromDays(1)) : std::nullopt);
}

engine::TimeSpan NotificationSender::PushHour12Span(engine::DateTime now) {
    if (now.Hour() > 11) {
        const engine::TimeSpan span = now.Date().AddDays(1).AddHours(12) - now;
        return engine::TimeSpan(span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    }
    return engine::TimeSpan(0, 11 - now.Hour(), 59 - now.Minute(), 60 - now.Second());
}

void NotificationSender::PushHour12(const std::string& _content, const std::string& _title) {
    const engine::TimeSpan span = PushHour12Span(engine::DateTime::Now());
    AndroidNotificationSender::SendNotification(_title, _content, span.Days(), span.Hours(), span.Minutes(),
                                                span.Seconds(), "", "", std::nullopt);
}

engine::DateTime NotificationSender::GetNotificationTime(int day, int hour, int minute, int second) {
    return engine::DateTime::Now() + engine::TimeSpan(day, hour, minute, second);
}

bool NotificationSender::GetPermissionStatus() {
    bool granted = false;
    GuardedCall("[Notifications] Reading the permission", [&] {
        const auto answer = engine::AndroidBridge::CallStatic(kPermissionClass, "GetPermissionStatus");
        granted = answer && std::holds_alternative<bool>(*answer) && std::get<bool>(*answer);
    });
    return granted;
}

void NotificationSender::OpenSetting() {
    if (!engine::Application::onAndroid()) return;
    GuardedCall("[Notifications] Opening the permission page", [] {
        const auto activity = engine::AndroidBridge::GetStatic(engine::AndroidBridge::kPlayerClass, "currentActivity");
        if (activity) engine::AndroidBridge::CallStatic(kPermissionClass, "goToSetting", {*activity});
    });
}

}  // namespace Ridgefell
