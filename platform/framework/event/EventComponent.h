#pragma once
// The framework's event component: the game's event bus (EventBus.h), whose queued events are
// raised once per frame in the component's update.

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/event/EventBus.h"

namespace framework {

class EventComponent : public FrameworkComponent {
public:
    template <class T, class F>
    SubscriptionToken Subscribe(F handler) {
        return bus_.Subscribe<T>(std::move(handler));
    }
    SubscriptionToken Subscribe(int eventId, EventBus::Handler handler) { return bus_.Subscribe(eventId, std::move(handler)); }
    bool Unsubscribe(SubscriptionToken token) { return bus_.Unsubscribe(token); }
    std::size_t Count(int eventId) const { return bus_.Count(eventId); }
    void Fire(std::shared_ptr<const GameEventArgs> args) { bus_.Fire(std::move(args)); }
    void FireNow(const GameEventArgs& args) { bus_.FireNow(args); }

protected:
    void Update() override { bus_.Dispatch(); }

private:
    EventBus bus_;
};

}  // namespace framework
