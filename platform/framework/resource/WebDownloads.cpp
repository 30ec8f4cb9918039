/*
 * Matches web-request events to the callbacks of the downloads that caused them. Download
 * subscribes when needed, sends the request with this object as user data and files the callbacks
 * under the serial id; Complete later finds, removes and calls them.
 */
#include "platform/framework/resource/WebDownloads.h"

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/webrequest/WebRequestComponent.h"
#include "platform/framework/webrequest/WebRequestEventArgs.h"

namespace framework {

// The subscribed handlers capture `this`, so they must be gone before the object is.
WebDownloads::~WebDownloads() { Unsubscribe(); }

bool WebDownloads::Download(const std::string& uri, Success success, Failure failure, HttpReplyTarget target) {
    const auto web = GetFrameworkComponent<WebRequestComponent>();
    if (!web || !GetFrameworkComponent<EventComponent>()) {
        FrameworkLog::Error("Can not download '" + uri + "': the web-request or the event component is missing.");
        return false;
    }
    Subscribe();
    const int serialId = web->AddDownloadRequest(uri, std::move(target), UserData::Of(this));
    pending_[serialId] = {std::move(success), std::move(failure)};
    return true;
}

void WebDownloads::Subscribe() {
    const auto events = GetFrameworkComponent<EventComponent>();
    // Subscribes once per event component; if the scene now has another one, the old tokens are
    // given up first.
    if (!tokens_.empty() && events == events_) return;
    Unsubscribe();
    events_ = events;
    tokens_.push_back(events->Subscribe<WebRequestSuccessEventArgs>(
        [this](const WebRequestSuccessEventArgs& e) { Complete(e, [&](Pending& done) { done.success(e.WebResponseBytes); }); }));
    tokens_.push_back(events->Subscribe<WebRequestFailureEventArgs>(
        [this](const WebRequestFailureEventArgs& e) { Complete(e, [&](Pending& done) { done.failure(e.ErrorMessage); }); }));
}

template <class Event, class Call>
void WebDownloads::Complete(const Event& event, Call call) {
    // Other users' requests raise the same events, so the sender is checked before the id.
    if (!event.UserData.Is(this)) return;
    const auto found = pending_.find(event.SerialId);
    // Reached after Cancel(), which empties the table but does not stop the requests.
    if (found == pending_.end()) return;
    // The completion may start the next download, so it is taken out of the table first.
    auto done = std::move(found->second);
    pending_.erase(found);
    call(done);
}

void WebDownloads::Unsubscribe() {
    if (events_)
        for (const auto token : tokens_) events_->Unsubscribe(token);
    tokens_.clear();
    events_ = {};
}

}  // namespace framework
