/*
 * Follows notifications from the Push helpers through the Android sender to the notification SDK,
 * which records its calls. The sender prepares the channel on its first send and numbers
 * notifications from 1; a clear starts both again. Failures of the service or of the phone's
 * permission class are logged and don't reach the caller. The noon cases check the time arithmetic
 * on a fixed day, apart from the clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/EngineReset.h"
#include "platform/sdk/NotificationSdk.h"
#include "services/notifications/AndroidNotificationSender.h"
#include "services/notifications/NotificationSender.h"
#include "tests/services/ServicesFixture.h"

using engine::DateTime;
using engine::TimeSpan;
using Ridgefell::AndroidNotificationSender;
using Ridgefell::NotificationSender;
using sdk::NotificationSdk;

namespace {

// The SDK and the sender keep static state, so both are reset before and after each case;
// otherwise numbers and the registered channel would carry over.
class NotificationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ResetEngine();
        NotificationSdk::Reset();
        AndroidNotificationSender::Reset();
    }
    void TearDown() override {
        NotificationSdk::Reset();
        AndroidNotificationSender::Reset();
        engine::ResetEngine();
        ServicesTest::TearDown();
    }
    // Numbers in the order the SDK holds the notifications, which shows both the count and the
    // sequence.
    static std::vector<int> Numbers() {
        std::vector<int> numbers;
        for (const auto& notification : NotificationSdk::Scheduled()) numbers.push_back(notification.number);
        return numbers;
    }
};

}  // namespace

TEST_F(NotificationTest, TheFirstSendRegistersTheChannelAndNumbersStartAgainAfterAClear) {
    // The delay is given as days, hours, minutes and seconds, here one hour, followed by the text
    // and then the title. The last argument asks for a daily repeat.
    NotificationSender::Push(0, 1, 0, 0, "Your riders miss you", "Ridgefell", true);
    const auto channel = NotificationSdk::Channel(AndroidNotificationSender::CHANNEL_ID);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Wendrel Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, 4);
    EXPECT_TRUE(channel->canShowBadge && channel->enableLights);
    EXPECT_FALSE(channel->canBypassDnd || channel->enableVibration);
    EXPECT_EQ(channel->lockScreenVisibility, 1);
    const auto first = NotificationSdk::Scheduled().at(0);
    EXPECT_EQ(first.title, "Ridgefell");
    EXPECT_EQ(first.text, "Your riders miss you");
    EXPECT_EQ(first.repeatInterval, TimeSpan::FromDays(1));
    // The tolerance of 0.01 hours is 36 seconds, room for the time between the send and this
    // check.
    EXPECT_NEAR((first.fireTime - DateTime::Now()).TotalHours(), 1.0, 0.01);

    NotificationSender::Push(0, 0, 5, 0, "b", "B", false);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(NotificationSdk::Scheduled().at(1).repeatInterval);
    AndroidNotificationSender::ClearAllNotifications();
    // The clear removed the two earlier notifications and set the numbering back, so these three
    // get 1 to 3.
    for (int i = 0; i < 3; ++i) NotificationSender::Push(1, 0, 0, 0, "c", "C", false);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    // The order matters: old notifications are cancelled and the channel registered before the
    // first send, and the second send does neither. After the clear the channel is registered
    // again before number 1.
    EXPECT_EQ(NotificationSdk::Record().Calls(),
              (std::vector<std::string>{"cancel all", "channel wendrel_notify_channel",
                                        "send wendrel_notify_channel #1 Ridgefell", "send wendrel_notify_channel #2 B",
                                        "cancel all", "channel wendrel_notify_channel", "send wendrel_notify_channel #1 C",
                                        "send wendrel_notify_channel #2 C", "send wendrel_notify_channel #3 C"}));
}

// A failing notification service is logged and costs nothing: the next send, once the
// service works again, registers the channel and carries number 1.
TEST_F(NotificationTest, AFailingServiceIsLoggedAndTheNextSendStartsCleanly) {
    // While this is set, both the send and the clear fail inside the SDK, and each has to catch
    // its own error.
    NotificationSdk::Record().SetFailing(true);
    AndroidNotificationSender::SendNotification("t", "x", DateTime::Now().AddHours(2), "icon_small", "icon_large",
                                                std::nullopt);
    AndroidNotificationSender::ClearAllNotifications();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Notifications] Sending a notification failed: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Notifications] Clearing the notifications failed: "));
    NotificationSdk::Record().SetFailing(false);
    AndroidNotificationSender::SendNotification("t", "x", DateTime::Now().AddHours(2), "icon_small", "icon_large",
                                                std::nullopt);
    // The failed calls left no trace, and the failed send neither used up a number nor marked the
    // channel as registered. That is why the full preparation runs here and the notification is
    // number 1.
    EXPECT_EQ(NotificationSdk::Record().Calls(),
              (std::vector<std::string>{"cancel all", "channel wendrel_notify_channel", "send wendrel_notify_channel #1 t"}));
    EXPECT_EQ(NotificationSdk::Scheduled().at(0).smallIcon, "icon_small");
}

TEST_F(NotificationTest, TheNextNoonIsTodayBeforeTwelveAndTomorrowFromTwelveOn) {
    // Noon itself already counts as past, so 12:00:00 gives a full day. From 8:30:00 the span is 3
    // h 29 min 60 s, which equals 3 h 30 min. From 23:15:30.7 exactly 12:44:29.3 remain, and the
    // fraction is cut to 12:44:29.
    const std::vector<std::pair<TimeSpan, TimeSpan>> cases = {
        {TimeSpan(0, 11, 59, 59), TimeSpan(0, 0, 0, 1)},
        {TimeSpan(0, 12, 0, 0), TimeSpan(1, 0, 0, 0)},
        {TimeSpan(0, 8, 30, 0), TimeSpan(0, 3, 29, 60)},
        {TimeSpan(0, 23, 15, 30, 700), TimeSpan(0, 12, 44, 29)},  // fractions of a second dropped
    };
    // A fixed date keeps the table independent of when the test runs; only the time of day varies.
    const DateTime day = DateTime(2026, 3, 14, 0, 0, 0, 0, engine::DateTimeKind::Local);
    for (const auto& [timeOfDay, span] : cases) EXPECT_EQ(NotificationSender::PushHour12Span(day + timeOfDay), span) << timeOfDay.ToString();
    // This call uses the real clock, so the result may be today's or tomorrow's noon.
    NotificationSender::PushHour12("Daily prize", "Ridgefell");
    const auto noon = NotificationSdk::Scheduled().at(0);
    // Within the second dropped from the span.
    EXPECT_LT(std::abs((noon.fireTime - noon.fireTime.Date().AddHours(12)).TotalSeconds()), 1.0);
    // Despite the daily text, this push fires once.
    EXPECT_FALSE(noon.repeatInterval);
}

TEST_F(NotificationTest, ThePermissionPageIsAskedThroughThePhonesClass) {
    // A missing class must read as "not granted", so a caller never takes an error for permission.
    EXPECT_FALSE(NotificationSender::GetPermissionStatus());  // no such class: logged, not granted
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, NotificationSender::kPermissionClass));
    engine::JavaClass permission;
    permission.staticMethods["GetPermissionStatus"] = [](const std::vector<engine::JavaValue>&) { return engine::JavaValue(true); };
    // The stub throws unless it gets exactly one argument, so a call without the activity would
    // show up.
    permission.staticMethods["goToSetting"] = [](const std::vector<engine::JavaValue>& arguments) {
        if (arguments.size() != 1) throw std::runtime_error("no activity");
        return engine::JavaValue();
    };
    engine::AndroidBridge::DefineClass(NotificationSender::kPermissionClass, permission);
    EXPECT_TRUE(NotificationSender::GetPermissionStatus());
    NotificationSender::OpenSetting();
    const auto& calls = engine::AndroidBridge::Calls();
    EXPECT_EQ(calls.back(), NotificationSender::kPermissionClass + ".goToSetting");
    // Now the class exists but its method throws, which must give the same answer as the missing
    // class: false and a logged error.
    permission.staticMethods["GetPermissionStatus"] = [](const std::vector<engine::JavaValue>&) -> engine::JavaValue {
        throw std::runtime_error("SecurityException");
    };
    // Defined again so that the bridge uses the throwing method.
    engine::AndroidBridge::DefineClass(NotificationSender::kPermissionClass, permission);
    EXPECT_FALSE(NotificationSender::GetPermissionStatus());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Notifications] Reading the permission failed: SecurityException"));
}
