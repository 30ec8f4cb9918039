/*
 * Checks an event bus that either queues an event until the next dispatch or delivers it at once.
 * Subscribers are found by event type and called in the order they subscribed. Handlers may change
 * the subscriptions and fire new events while a dispatch is running, and the second test fixes
 * when each such change takes effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/event/EventBus.h"

using namespace framework;

namespace {

// Id returns the same constant that the class exposes statically, so an event object and a count
// by type refer to the same number.
class NamedEvent : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("NamedEvent");
    explicit NamedEvent(std::string text) : text(std::move(text)) {}
    int Id() const override { return EventId; }
    std::string text;
};

class OtherEvent : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("OtherEvent");
    int Id() const override { return EventId; }
};

TEST(EventBus, QueuedEventsReachTheirSubscribersAtTheNextDispatchInOrder) {
    EventBus bus;
    std::vector<std::string> seen;
    bus.Subscribe<NamedEvent>([&](const NamedEvent& e) { seen.push_back("first " + e.text); });
    bus.Subscribe<NamedEvent>([&](const NamedEvent& e) { seen.push_back("second " + e.text); });
    bus.Subscribe<OtherEvent>([&](const OtherEvent&) { seen.push_back("other"); });

    bus.Fire(std::make_shared<NamedEvent>("a"));
    bus.Fire(std::make_shared<OtherEvent>());
    // Fire only queues, so no handler has run yet.
    EXPECT_TRUE(seen.empty());
    bus.Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second a", "other"}));

    seen.clear();
    bus.FireNow(NamedEvent("now"));
    EXPECT_EQ(seen, (std::vector<std::string>{"first now", "second now"}));
}

TEST(EventBus, TokensUnsubscribeEvenWhileADispatchRuns) {
    EventBus bus;
    std::vector<std::string> seen;
    // Declared before the first handler, which captures it by reference and reads the token
    // assigned further down.
    SubscriptionToken second = 0;
    const SubscriptionToken first = bus.Subscribe<NamedEvent>([&](const NamedEvent& e) {
        seen.push_back("first " + e.text);
        bus.Unsubscribe(second);                                      // takes effect at once
        bus.Subscribe<NamedEvent>([&](const NamedEvent&) { seen.push_back("late"); });  // from the next event
        bus.Fire(std::make_shared<NamedEvent>("again"));              // waits for the next dispatch
    });
    second = bus.Subscribe<NamedEvent>([&](const NamedEvent&) { seen.push_back("second"); });
    EXPECT_EQ(bus.Count(NamedEvent::EventId), 2u);

    bus.Fire(std::make_shared<NamedEvent>("a"));
    bus.Dispatch();
    // The second handler was removed before its turn, and the late one was added too late for this
    // event.
    EXPECT_EQ(seen, (std::vector<std::string>{"first a"}));
    EXPECT_EQ(bus.QueuedCount(), 1u);

    // A token works once; a repeat, or one already removed by the handler, gives false.
    EXPECT_TRUE(bus.Unsubscribe(first));
    EXPECT_FALSE(bus.Unsubscribe(first));
    EXPECT_FALSE(bus.Unsubscribe(second));
    seen.clear();
    bus.Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"late"}));
}

}  // namespace
