#pragma once
// The cloud save transfer's HTTP request component, one per scene, reached through Singleton.
// Requests go out on the framework's HTTP client, which this component pumps from its Update,
// so every reply arrives in a later frame on the main thread. Each request has a connect and
// a transfer time-out; passing either is a failure. A request still running when the
// component is destroyed ends as a failure then, so no caller is left waiting. A failed request
// is logged as a warning with its address (without the query) and the reason.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "platform/web/HttpClient.h"

class WebRequest : public Singleton<WebRequest> {
public:
    enum class RequestMethod { Get = 0, Post = 1, Put = 2 };

    // Text pairs in the order in which they were added (query fields, form fields, headers).
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The reply text (its bytes as they came), or nullopt on failure.
    using TextCallback = std::function<void(const std::optional<std::string>& reply)>;
    // The finished reply, or null on an HTTP error status, a network failure or a time-out.
    using ReplyCallback = std::function<void(const framework::HttpResponse* reply)>;
    // The finished request, whatever its outcome.
    using RequestHandler = std::function<void(const framework::HttpResponse& finished)>;

    framework::HttpTimeouts timeouts{std::chrono::seconds(15), std::chrono::seconds(120)};

    void Get(const std::string& url, TextCallback callback);
    void Get(const std::string& url, const std::optional<Parameters>& parameters, TextCallback callback);
    void Get(const std::string& url, const std::optional<Parameters>& parameters, const Parameters& header,
             TextCallback callback);
    // The parameters go as a URL-encoded form; absent parameters send an empty form.
    void Post(const std::string& url, const std::optional<Parameters>& parameters, const Parameters& header,
              TextCallback callback);
    void Put(const std::string& url, std::vector<std::uint8_t> data, TextCallback callback);

    // Raises ArgumentOutOfRangeError naming "method" for a method outside the enumeration.
    void Request(RequestMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                 const Parameters& header, std::vector<std::uint8_t> data, ReplyCallback callback);
    void SendRequest(RequestMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                     const Parameters& header, std::vector<std::uint8_t> data, RequestHandler requestHandler);

    void OnStayDaysChange(int) {}

    // The address with the percent-encoded query "?k=v&k=v"; unchanged without parameters, and
    // followed by a lone "?" for an empty list.
    static std::string JointParametersWithUrl(const std::string& url, const std::optional<Parameters>& parameters);

    // Requests sent whose callback has not run yet.
    std::size_t PendingCount() const { return pending_.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(framework::RequestId id, const framework::HttpResponse& response);

    // Shared builder of query strings, emptied after each use.
    static std::string& _SB();

    framework::HttpClient client_;
    std::map<framework::RequestId, RequestHandler> pending_;
};
