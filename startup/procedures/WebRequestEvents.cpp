/*
 * Ties web requests to one owner by sending the owner's pointer as user data and comparing it
 * again when an event arrives. Subscribe has to come before the results are delivered, or nobody
 * hears them. Remote addresses go to the web-request component, while local package files are read
 * at once and reported through the same two events, so handlers need not tell them apart.
 */
#include "startup/procedures/WebRequestEvents.h"

#include <memory>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/framework/webrequest/LocalFileAddress.h"
#include "platform/io/WholeFile.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

void WebRequestEvents::Subscribe(Success success, Failure failure) {
    // Dropping the earlier tokens first means a second Subscribe replaces the handlers instead of
    // calling both sets.
    Unsubscribe();
    const auto events = GameEntry::Event();
    if (!events) {
        engine::Log::Error("The event component is missing; web-request results cannot arrive.");
        return;
    }
    using framework::WebRequestFailureEventArgs;
    using framework::WebRequestSuccessEventArgs;
    tokens_.push_back(events->Subscribe<WebRequestSuccessEventArgs>(
        [owner = owner_, success = std::move(success)](const WebRequestSuccessEventArgs& args) {
            // The event bus is shared, so results of other requesters arrive here too and are
            // filtered out.
            if (args.UserData.Is(owner)) success(args);
        }));
    tokens_.push_back(events->Subscribe<WebRequestFailureEventArgs>(
        [owner = owner_, failure = std::move(failure)](const WebRequestFailureEventArgs& args) {
            if (args.UserData.Is(owner)) failure(args);
        }));
}

void WebRequestEvents::Unsubscribe() {
    if (const auto events = GameEntry::Event())
        for (const auto token : tokens_) events->Unsubscribe(token);
    tokens_.clear();
}

bool WebRequestEvents::Request(const std::string& address) const {
    const auto web = GameEntry::WebRequest();
    const auto events = GameEntry::Event();
    if (!web || !events) {
        engine::Log::Error("The web-request or the event component is missing; '" + address + "' cannot be requested.");
        return false;
    }
    const auto path = framework::LocalFilePath(address);
    if (!path) {
        web->AddWebRequest(address, framework::UserData::Of(owner_));
        return true;
    }
    // A read error becomes a failure event rather than an exception, and Request still returns
    // true: true means that an outcome will be reported, not that the file was read.
    try {
        const std::string bytes = engine::WholeFile::Read(*path, engine::FileKind::Resource);
        auto success = std::make_shared<framework::WebRequestSuccessEventArgs>();
        success->WebRequestUri = address;
        success->UserData = framework::UserData::Of(owner_);
        success->WebResponseBytes.assign(bytes.begin(), bytes.end());
        events->Fire(std::move(success));
    } catch (const std::system_error& error) {
        auto failure = std::make_shared<framework::WebRequestFailureEventArgs>();
        failure->WebRequestUri = address;
        failure->UserData = framework::UserData::Of(owner_);
        failure->ErrorMessage = error.what();
        events->Fire(std::move(failure));
    }
    return true;
}

}  // namespace Ridgefell
