/*
 * Follows events from the VoAnalytics calls through the message queue to a recording sink. Logging
 * only queues an event; each SendNext stands for one frame, and every second frame delivers one
 * event. The queue is a single shared instance, so the tests run it empty before they look at the
 * sink.
 */
#include <gtest/gtest.h>

#include "foundations/hooks/ServiceHooks.h"
#include "services/hooks/InstallServiceHooks.h"
#include "tests/services/ServicesFixture.h"

using Ridgefell::AnalyticsEvent;
using Ridgefell::AnalyticsMessageQueue;
using Ridgefell::VoAnalytics;
using Form = AnalyticsEvent::Form;

namespace {

class VoAnalyticsTest : public ServicesTest {
protected:
    // Steps frames until the queue is empty; the frame number of every delivery.
    std::vector<int> DeliveryFrames() {
        std::vector<int> frames;
        auto& queue = AnalyticsMessageQueue::Instance();
        // The limit of 100 frames ends the loop if the queue should never empty, so a fault shows
        // as a failed check and not as a hang.
        for (int frame = 1; queue.Count() > 0 && frame < 100; ++frame) {
            const std::size_t before = sink->events().size();
            queue.SendNext();
            // A delivery is noticed by the sink growing, so frames that only wait are left out.
            if (sink->events().size() > before) frames.push_back(frame);
        }
        return frames;
    }

    static AnalyticsEvent Event(Form form, std::string name, std::string key = "", std::string text = "",
                                int integer = 0, float number = 0.0f) {
        // Fields that a form does not use keep their empty or zero defaults, so comparing whole
        // events also checks that nothing stray was filled in.
        return AnalyticsEvent{form, std::move(name), std::move(key), std::move(text), integer, number};
    }
};

}  // namespace

TEST_F(VoAnalyticsTest, EveryFormIsQueuedAndSentInOrder) {
    VoAnalytics::LogEvent("EnterGame");
    VoAnalytics::LogEvent("Shop", "open");
    VoAnalytics::LogEvent("Level", "area", std::string("lake"));
    VoAnalytics::LogEvent("Level", "rank", 5);
    VoAnalytics::LogEvent("Ride", "speed", 2.5f);
    // The fourth argument leaves no trace: the event arrives as a plain text event with key "k"
    // and text "v".
    VoAnalytics::LogEvent("Test", "k", "v", "ignored");
    EXPECT_TRUE(sink->events().empty());  // nothing leaves before the frames run
    DeliveryFrames();
    const std::vector<AnalyticsEvent> expected = {
        Event(Form::Name, "EnterGame"),
        Event(Form::NameKey, "Shop", "open"),
        Event(Form::Text, "Level", "area", "lake"),
        Event(Form::Integer, "Level", "rank", "", 5),
        Event(Form::Float, "Ride", "speed", "", 0, 2.5f),
        Event(Form::Text, "Test", "k", "v"),
    };
    EXPECT_EQ(sink->events(), expected);
}

TEST_F(VoAnalyticsTest, OneEventLeavesEverySecondFrame) {
    VoAnalytics::LogEvent("a");
    VoAnalytics::LogEvent("b");
    VoAnalytics::LogEvent("c");
    const std::vector<int> frames = DeliveryFrames();
    ASSERT_EQ(frames.size(), 3u);
    // The first event may leave in frame 1 or 2, so only the distance between deliveries is fixed,
    // for example 2, 4 and 6.
    EXPECT_LE(frames[0], 2);
    EXPECT_EQ(frames[1] - frames[0], 2);
    EXPECT_EQ(frames[2] - frames[1], 2);
    EXPECT_EQ(sink->events()[2].name, "c");
}

TEST_F(VoAnalyticsTest, TheTagStoredWhenLoggingGoesInFrontOfTheName) {
    VoAnalytics::LogEvent("EnterGame");
    // The tag is read at the moment of logging, so the event already queued keeps its bare name.
    engine::SettingsStore::Framework().SetString("UserTestTag", "B2");
    VoAnalytics::LogEvent("EnterGame");
    engine::SettingsStore::Framework().SetString("UserTestTag", "C");  // after logging: no effect
    DeliveryFrames();
    ASSERT_EQ(sink->events().size(), 2u);
    EXPECT_EQ(sink->events()[0].name, "EnterGame");
    EXPECT_EQ(sink->events()[1].name, "B2EnterGame");
}

TEST_F(VoAnalyticsTest, MissingActionsAndSinksAreIgnored) {
    // An empty action is turned away at once and never takes a place in the queue.
    AnalyticsMessageQueue::Instance().Enqueue(nullptr);
    EXPECT_EQ(AnalyticsMessageQueue::Instance().Count(), 0u);
    VoAnalytics::SetSink(nullptr);
    // With no sink the event is lost, but the queue must still empty or it would block what
    // follows.
    VoAnalytics::LogEvent("dropped");
    DeliveryFrames();
    EXPECT_EQ(AnalyticsMessageQueue::Instance().Count(), 0u);
}

TEST_F(VoAnalyticsTest, InstalledHooksRouteTheFoundationsEventsHere) {
    Ridgefell::InstallServiceHooks();
    // Takes the same queue as a direct call, so it too needs frames before it arrives.
    Ridgefell::ServiceHooks::LogEvent("SqliteError", "coins", "disk I/O error");
    DeliveryFrames();
    EXPECT_EQ(sink->events(), (std::vector<AnalyticsEvent>{Event(Form::Text, "SqliteError", "coins", "disk I/O error")}));
    // The hooks are static and would go on routing events in later tests, so they are cleared by
    // hand.
    Ridgefell::ServiceHooks::SetEventSink(nullptr);
    Ridgefell::ServiceHooks::SetAppIdProvider(nullptr);
}
