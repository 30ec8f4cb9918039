/*
 * The public Add calls all end in the private Send, which turns the method, the bytes and
 * m_Timeout into one client request and hands back a serial id. The callback given to the client
 * carries that id, the address and the user data, so no table of open requests is kept here. When
 * the client reports the end of a request, Complete turns the response into one success or failure
 * event.
 */
#include "platform/framework/webrequest/WebRequestComponent.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/webrequest/WebRequestEventArgs.h"

namespace framework {
namespace {

// Out of range (and NaN) gives zero, the client's default; the float is never cast unchecked.
std::chrono::milliseconds TotalTimeout(float seconds) {
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    // Both comparisons are false for NaN, so the negated test catches it along with the values out
    // of range. 0.0005 seconds is 0.5 ms and gives zero too, while 30 seconds gives 30000 ms.
    if (!(milliseconds >= 1.0 && milliseconds <= std::numeric_limits<std::int32_t>::max())) return {};
    return std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds));
}

}  // namespace

void WebRequestComponent::ReadEditorFields(const SceneFields& fields) { fields.Read("m_Timeout", m_Timeout); }

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, UserData userData) {
    return AddWebRequest("GET", webRequestUri, {}, std::move(userData));
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, std::vector<std::uint8_t> postData,
                                       UserData userData) {
    return AddWebRequest("POST", webRequestUri, std::move(postData), std::move(userData));
}

int WebRequestComponent::AddWebRequest(const std::string& method, const std::string& webRequestUri,
                                       std::vector<std::uint8_t> data, UserData userData) {
    return Send(method, webRequestUri, std::move(data), std::move(userData), {});
}

int WebRequestComponent::AddDownloadRequest(const std::string& webRequestUri, HttpReplyTarget target,
                                            UserData userData) {
    return Send("GET", webRequestUri, {}, std::move(userData), std::move(target));
}

int WebRequestComponent::Send(const std::string& method, const std::string& webRequestUri,
                              std::vector<std::uint8_t> data, UserData userData, HttpReplyTarget target) {
    // The comparison is exact: only "GET" in capitals drops the bytes.
    HttpBody body = method == "GET" ? HttpBody{} : HttpBody::Raw(std::move(data));
    HttpTimeouts timeouts;
    timeouts.Total = TotalTimeout(m_Timeout);
    // Worked out here but stored only once the client has accepted the request. After ids 1 and 2,
    // a request that raises leaves 2 in place and the next one gets 3.
    const int serialId = lastSerialId_ + 1;
    // Send raises for a method other than GET, POST and PUT, before the serial id is taken.
    client_.Send(method, webRequestUri, {}, std::move(body), timeouts,
                 [this, serialId, webRequestUri, userData](const HttpResponse& response) {
                     // The address and user data are captured by copy because the caller's own may
                     // be gone by the time the reply comes.
                     Complete(serialId, webRequestUri, userData, response);
                 },
                 std::move(target));
    lastSerialId_ = serialId;
    return serialId;
}

void WebRequestComponent::Complete(int serialId, const std::string& uri, const UserData& userData,
                                   const HttpResponse& response) {
    const auto events = GetFrameworkComponent<EventComponent>();
    // Without an event component the outcome is logged and dropped, even that of a successful
    // request.
    if (!events) {
        FrameworkLog::Error("Web request '" + uri + "' ended, but there is no event component to report it.");
        return;
    }
    if (response.Succeeded()) {
        auto success = std::make_shared<WebRequestSuccessEventArgs>();
        success->SerialId = serialId;
        success->WebRequestUri = uri;
        success->UserData = userData;
        success->WebResponseBytes = response.Body;
        events->Fire(std::move(success));
        return;
    }
    auto failure = std::make_shared<WebRequestFailureEventArgs>();
    failure->SerialId = serialId;
    failure->WebRequestUri = uri;
    failure->UserData = userData;
    // A finished exchange with a failing status has its message made from the code, such as "HTTP
    // status 404"; any other outcome passes on the client's error text.
    failure->ErrorMessage = response.Outcome == HttpOutcome::Completed
                                ? "HTTP status " + std::to_string(response.StatusCode)
                                : response.Error;
    events->Fire(std::move(failure));
}

}  // namespace framework
