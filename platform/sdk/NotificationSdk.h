#pragma once
// Simulated local-notification service of the phone: channels, notifications scheduled on a
// channel, and cancelling everything the app scheduled or showed. Every call is recorded; told
// to fail (Record().SetFailing), each call throws ServiceError and changes nothing. Main thread
// only.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "platform/sdk/CallRecord.h"

namespace sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval;
    int number = 0;
};

class NotificationSdk {
public:
    NotificationSdk() = delete;

    // Recorded as "channel <id>".
    static void RegisterChannel(const NotificationChannel& channel);
    // Recorded as "cancel all"; drops every scheduled notification.
    static void CancelAllNotifications();
    // Schedules it; the answer is the service's own id (1, 2, ... per process). Recorded as
    // "send <channel> #<number> <title>".
    static int SendNotification(const Notification& notification, const std::string& channelId);

    // What is scheduled now, and the channels registered (by id, the last registration kept).
    static std::vector<Notification> Scheduled();
    static std::optional<NotificationChannel> Channel(const std::string& id);

    static CallRecord& Record();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
