#pragma once
// The framework's web-request component: asynchronous GET, POST and PUT requests on the HTTP
// client, moved on once per frame in the component's update. Each request carries user data;
// its end is raised on the event component as a WebRequestSuccessEventArgs or a
// WebRequestFailureEventArgs, on the main thread and never inside the Add call.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/event/UserData.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/web/HttpClient.h"

namespace framework {

class WebRequestComponent : public FrameworkComponent, public EditorFields {
public:
    void ReadEditorFields(const SceneFields& fields) override;

    // GET; the result is the request's serial id.
    int AddWebRequest(const std::string& webRequestUri, UserData userData = {});
    // POST of the bytes.
    int AddWebRequest(const std::string& webRequestUri, std::vector<std::uint8_t> postData, UserData userData = {});
    // "GET", "POST" or "PUT"; any other method raises NotSupportedException. GET sends no body.
    int AddWebRequest(const std::string& method, const std::string& webRequestUri, std::vector<std::uint8_t> data,
                      UserData userData);
    // GET whose reply body is bounded by, or goes to the file of, `target` (HttpReplyTarget); a
    // body sent to a file reaches the success event as no bytes.
    int AddDownloadRequest(const std::string& webRequestUri, HttpReplyTarget target, UserData userData);

    // Seconds a request may take in all; zero or less, not a number, or more than fits in 32-bit
    // milliseconds means the default (InputLimits::requestTimeoutMs).
    float Timeout() const { return m_Timeout; }
    void SetTimeout(float seconds) { m_Timeout = seconds; }
    std::size_t PendingCount() const { return client_.PendingCount(); }

protected:
    void Update() override { client_.Pump(); }

private:
    int Send(const std::string& method, const std::string& webRequestUri, std::vector<std::uint8_t> data,
             UserData userData, HttpReplyTarget target);
    void Complete(int serialId, const std::string& uri, const UserData& userData, const HttpResponse& response);

    float m_Timeout = 30.0f;
    HttpClient client_;
    int lastSerialId_ = 0;
};

}  // namespace framework
