#pragma once
// A procedure's subscription to the web-request component's success and failure events, kept
// from Subscribe to Unsubscribe (or destruction). Only events whose user data is the owner
// reach the handlers; those of other requesters are ignored. Requests go to the web-request
// component; a local file address of the application package (LocalFileAddress.h) is read from
// its file (bounded as a resource file) and answered with the same events, queued on the event
// component. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/event/EventBus.h"
#include "platform/framework/webrequest/WebRequestEventArgs.h"

namespace Ridgefell {

class WebRequestEvents {
public:
    using Success = std::function<void(const framework::WebRequestSuccessEventArgs&)>;
    using Failure = std::function<void(const framework::WebRequestFailureEventArgs&)>;

    explicit WebRequestEvents(const void* owner) : owner_(owner) {}
    ~WebRequestEvents() { Unsubscribe(); }
    WebRequestEvents(const WebRequestEvents&) = delete;
    WebRequestEvents& operator=(const WebRequestEvents&) = delete;

    void Subscribe(Success success, Failure failure);
    void Unsubscribe();
    // Sends a GET with the owner as user data; false (logged) without the web-request or the
    // event component.
    bool Request(const std::string& address) const;

private:
    const void* owner_;
    std::vector<framework::SubscriptionToken> tokens_;
};

}  // namespace Ridgefell
