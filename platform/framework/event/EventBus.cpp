/*
 * Keeps subscriptions in the order they were made and queued events in the order they were fired.
 * Fire turns away a null event, so Dispatch can dereference whatever it takes from the queue.
 * Dispatch hands events one by one to FireNow, which matches them to handlers by id.
 */
#include "platform/framework/event/EventBus.h"

#include <algorithm>
#include <utility>

#include "platform/framework/FrameworkLog.h"

namespace framework {

SubscriptionToken EventBus::Subscribe(int eventId, Handler handler) {
    // Tokens count up from 1 and are not given out again after Unsubscribe.
    subscriptions_.push_back({++lastToken_, eventId, std::make_shared<Handler>(std::move(handler))});
    return lastToken_;
}

bool EventBus::Unsubscribe(SubscriptionToken token) {
    const auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                    [&](const Subscription& s) { return s.token == token; });
    if (found == subscriptions_.end()) return false;
    subscriptions_.erase(found);
    return true;
}

std::size_t EventBus::Count(int eventId) const {
    return static_cast<std::size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                                  [&](const Subscription& s) { return s.eventId == eventId; }));
}

void EventBus::Fire(std::shared_ptr<const GameEventArgs> args) {
    if (!args) {
        FrameworkLog::Error("Event is invalid.");
        return;
    }
    queue_.push_back(std::move(args));
}

void EventBus::FireNow(const GameEventArgs& args) {
    // The copy shares ownership of the handlers, so one that unsubscribes itself is not destroyed
    // while it runs.
    std::vector<std::pair<SubscriptionToken, std::shared_ptr<Handler>>> handlers;
    for (const auto& subscription : subscriptions_)
        if (subscription.eventId == args.Id()) handlers.emplace_back(subscription.token, subscription.handler);
    for (const auto& [token, handler] : handlers) {
        // If the first handler unsubscribes the second, the second is skipped here although the
        // copy still holds it.
        const bool stillSubscribed = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                                 [&, t = token](const Subscription& s) { return s.token == t; });
        if (stillSubscribed && *handler) (*handler)(args);
    }
}

void EventBus::Dispatch() {
    // The size is read once: with 3 events queued and a handler firing a fourth, the loop runs 3
    // times.
    for (auto pending = queue_.size(); pending > 0; --pending) {
        const auto args = std::move(queue_.front());
        queue_.pop_front();
        FireNow(*args);
    }
}

}  // namespace framework
