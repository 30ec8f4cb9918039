#pragma once
// Local notifications of the phone on the app's one channel "wendrel_notify_channel". The
// first send registers the channel (after cancelling what the app had scheduled); each send
// carries the next number, 1, 2, 3 ... from the start or from the last clear. A failure of the
// phone's notification service is logged as an error and the call goes on as not done (a send
// that failed keeps its number for the next). Main thread only.

#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace Ridgefell {

class AndroidNotificationSender {
public:
    AndroidNotificationSender() = delete;

    static inline const std::string CHANNEL_ID = "wendrel_notify_channel";

    // Fires after the given span from now.
    static void SendNotification(const std::string& title, const std::string& text, int day, int hour, int minute,
                                 int second, const std::string& smallIconId, const std::string& largeIconId,
                                 std::optional<engine::TimeSpan> repeatInterval);
    // Fires at `time`.
    static void SendNotification(const std::string& title, const std::string& text, engine::DateTime time,
                                 const std::string& smallIconId, const std::string& largeIconId,
                                 std::optional<engine::TimeSpan> repeatInterval);
    // Cancels every scheduled and shown notification and starts the numbers again at 1.
    static void ClearAllNotifications();

    // The number the next notification carries.
    static int NextNumber() { return _notificationId; }
    // Back to a fresh process (tests).
    static void Reset();

private:
    // Throws what the service throws.
    static void ResetChannel();
    static void Initialize();

    static inline bool _isInitialized = false;
    static inline int _notificationId = 1;
};

}  // namespace Ridgefell
