#pragma once
// Downloads through the framework's web-request component. Each download's end comes back as
// one of the component's events; this object picks out its own by user data and serial id and
// calls the download's completion (on the main thread, never inside Download()).

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/web/HttpTypes.h"

namespace framework {

// The bound of a download that should hold `length` bytes: no more than that (the setting when
// the length is unknown, zero or less).
inline std::uint64_t ExpectedBytes(std::int64_t length) { return length > 0 ? static_cast<std::uint64_t>(length) : 0; }

class WebDownloads {
public:
    using Success = std::function<void(std::vector<std::uint8_t> bytes)>;
    using Failure = std::function<void(const std::string& errorMessage)>;

    WebDownloads() = default;
    ~WebDownloads();
    WebDownloads(const WebDownloads&) = delete;
    WebDownloads& operator=(const WebDownloads&) = delete;

    // False (with an error log, calling nothing) when the scene lacks the web-request or the
    // event component. `target` bounds the body or names the file it goes to (HttpReplyTarget);
    // a download to a file succeeds with no bytes.
    bool Download(const std::string& uri, Success success, Failure failure, HttpReplyTarget target = {});
    std::size_t PendingCount() const { return pending_.size(); }
    // Drops the pending completions; their events are ignored when they come.
    void Cancel() { pending_.clear(); }

private:
    struct Pending {
        Success success;
        Failure failure;
    };
    void Subscribe();
    template <class Event, class Call>
    void Complete(const Event& event, Call call);
    void Unsubscribe();

    std::unordered_map<int, Pending> pending_;
    engine::Handle<EventComponent> events_;  // where the handlers are subscribed
    std::vector<SubscriptionToken> tokens_;
};

}  // namespace framework
