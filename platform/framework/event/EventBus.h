#pragma once
// The event bus: handlers subscribe by event id and get a token to unsubscribe with. Fire()
// queues an event, which reaches its handlers at the next Dispatch() (once per frame, on the
// main thread); FireNow() calls them at once. Handlers run in the order they subscribed and
// may subscribe, unsubscribe or fire while they run: a dispatch works on the handlers
// subscribed when it began, less those unsubscribed meanwhile.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/framework/event/GameEventArgs.h"

namespace framework {

using SubscriptionToken = std::uint64_t;

class EventBus {
public:
    using Handler = std::function<void(const GameEventArgs&)>;

    SubscriptionToken Subscribe(int eventId, Handler handler);
    // T is an event type with a static EventId.
    template <class T, class F>
    SubscriptionToken Subscribe(F handler) {
        return Subscribe(T::EventId, [handler = std::move(handler)](const GameEventArgs& args) {
            handler(static_cast<const T&>(args));
        });
    }
    // False when the token is unknown (never given, or unsubscribed already).
    bool Unsubscribe(SubscriptionToken token);
    std::size_t Count(int eventId) const;

    void Fire(std::shared_ptr<const GameEventArgs> args);
    void FireNow(const GameEventArgs& args);
    // Raises the events queued before this call; those fired meanwhile wait for the next one.
    void Dispatch();
    std::size_t QueuedCount() const { return queue_.size(); }

private:
    struct Subscription {
        SubscriptionToken token;
        int eventId;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Subscription> subscriptions_;
    std::deque<std::shared_ptr<const GameEventArgs>> queue_;
    SubscriptionToken lastToken_ = 0;
};

}  // namespace framework
