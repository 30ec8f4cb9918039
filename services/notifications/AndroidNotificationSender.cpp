#include "services/notifications/AndroidNotificationSender.h"

#include "platform/sdk/NotificationSdk.h"
#include "services/notifications/GuardedCall.h"
#include "services/notifications/NotificationSender.h"

namespace Ridgefell {

void AndroidNotificationSender::ResetChannel() {
    _notificationId = 1;
    sdk::NotificationSdk::CancelAllNotifications();
    sdk::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = "Wendrel Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;  // high
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 1;  // public
    sdk::NotificationSdk::RegisterChannel(channel);
}

void AndroidNotificationSender::Initialize() {
    if (_isInitialized) return;
    ResetChannel();
    _isInitialized = true;
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                                 int minute, int second, const std::string& smallIconId,
                                                 const std::string& largeIconId,
                                                 std::optional<engine::TimeSpan> repeatInterval) {
    SendNotification(title, text, NotificationSender::GetNotificationTime(day, hour, minute, second), smallIconId,
                     largeIconId, repeatInterval);
}

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text,
                                                 engine::DateTime time, const std::string& smallIconId,
                                                 const std::string& largeIconId,
                                                 std::optional<engine::TimeSpan> repeatInterval) {
    GuardedCall("[Notifications] Sending a notification", [&] {
        Initialize();
        sdk::Notification notification{title, text, smallIconId, largeIconId, time, repeatInterval, _notificationId};
        sdk::NotificationSdk::SendNotification(notification, CHANNEL_ID);
        ++_notificationId;
    });
}

void AndroidNotificationSender::ClearAllNotifications() { GuardedCall("[Notifications] Clearing the notifications", ResetChannel); }

void AndroidNotificationSender::Reset() {
    _isInitialized = false;
    _notificationId = 1;
}

}  // namespace Ridgefell
