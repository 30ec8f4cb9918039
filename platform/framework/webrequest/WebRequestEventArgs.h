#pragma once
// The events of the web-request component, raised on the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/event/UserData.h"

namespace framework {

// The request got a reply with a 2xx status.
class WebRequestSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::WebRequestSuccessEventArgs");
    int Id() const override { return EventId; }

    int SerialId = 0;
    std::string WebRequestUri;
    framework::UserData UserData;
    std::vector<std::uint8_t> WebResponseBytes;
};

// The request failed: no reply, or a reply with another status.
class WebRequestFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::WebRequestFailureEventArgs");
    int Id() const override { return EventId; }

    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    framework::UserData UserData;
};

}  // namespace framework
