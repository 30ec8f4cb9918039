/*
 * Sends HTTP requests and brings each result back to its callback. Get, Post and Put wrap a text
 * callback and call Request, which adds failure logging and calls SendRequest; that builds the
 * verb, address and body, and files the handler in pending_ under the client's request id. Update
 * pumps the client, whose replies reach Finish, and Finish takes the handler out and runs it.
 * OnDestroy ends whatever is still in pending_ with an error response.
 */
#include "persistence/cloud/WebRequest.h"

#include <curl/curl.h>
#include <memory>

#include "persistence/cloud/ArgumentOutOfRangeError.h"
#include "platform/engine/Log.h"

namespace {

// Escapes everything but letters, digits and "-._~", so "a b&c" becomes "a%20b%26c". An empty text
// stays empty: libcurl then measures the string itself. A failed escape also gives an empty
// string.
std::string PercentEncoded(const std::string& text) {
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

framework::HttpHeaders HeadersOf(const WebRequest::Parameters& header) {
    framework::HttpHeaders headers;
    for (const auto& [name, value] : header) headers.push_back({name, value});
    return headers;
}

std::vector<framework::HttpFormField> FormOf(const std::optional<WebRequest::Parameters>& parameters) {
    std::vector<framework::HttpFormField> fields;
    if (parameters)
        for (const auto& [name, value] : *parameters) fields.push_back({name, value});
    return fields;
}

// A successful reply without a body arrives as an empty string, which callers can tell apart from
// the nullopt of a failure.
void CallWithText(const WebRequest::TextCallback& callback, const framework::HttpResponse* reply) {
    if (!callback) return;
    if (reply) callback(std::string(reply->Body.begin(), reply->Body.end()));
    else callback(std::nullopt);
}

// The address without its query (a transfer address may carry credentials there).
void LogFailure(const std::string& url, const framework::HttpResponse& finished) {
    // A completed exchange can still fail through its status, and then the status is the reason;
    // otherwise the client's error text is. Without a "?" find returns npos, and substr keeps the
    // whole address.
    const std::string reason = finished.Outcome == framework::HttpOutcome::Completed
                                   ? "HTTP status " + std::to_string(finished.StatusCode)
                                   : finished.Error;
    engine::Log::Warning("WebRequest to " + url.substr(0, url.find('?')) + " failed: " + reason);
}

}  // namespace

// One buffer serves every call and has no lock, so query strings must be built on one thread at a
// time.
std::string& WebRequest::_SB() {
    static std::string builder = [] {
        std::string text;
        text.reserve(1024);
        return text;
    }();
    return builder;
}

// The pairs ("a", "1 2") and ("b", "x&y") on address "u" give "u?a=1%202&b=x%26y". The "?" is
// added without looking for one, so `url` must not already hold a query.
std::string WebRequest::JointParametersWithUrl(const std::string& url, const std::optional<Parameters>& parameters) {
    if (!parameters) return url;
    std::string& builder = _SB();
    builder.append(url).append("?");
    for (std::size_t i = 0; i < parameters->size(); ++i) {
        if (i > 0) builder.append("&");
        const auto& [key, value] = (*parameters)[i];
        builder.append(PercentEncoded(key)).append("=").append(PercentEncoded(value));
    }
    // Copied out before the clear because `builder` refers to the shared buffer; clearing it
    // leaves the next call an empty start.
    std::string joined = builder;
    builder.clear();
    return joined;
}

void WebRequest::Get(const std::string& url, TextCallback callback) { Get(url, std::nullopt, {}, std::move(callback)); }

void WebRequest::Get(const std::string& url, const std::optional<Parameters>& parameters, TextCallback callback) {
    Get(url, parameters, {}, std::move(callback));
}

void WebRequest::Get(const std::string& url, const std::optional<Parameters>& parameters, const Parameters& header,
                     TextCallback callback) {
    Request(RequestMethod::Get, url, parameters, header, {},
            [callback = std::move(callback)](const framework::HttpResponse* reply) { CallWithText(callback, reply); });
}

void WebRequest::Post(const std::string& url, const std::optional<Parameters>& parameters, const Parameters& header,
                      TextCallback callback) {
    Request(RequestMethod::Post, url, parameters, header, {},
            [callback = std::move(callback)](const framework::HttpResponse* reply) { CallWithText(callback, reply); });
}

void WebRequest::Put(const std::string& url, std::vector<std::uint8_t> data, TextCallback callback) {
    Request(RequestMethod::Put, url, std::nullopt, {}, std::move(data),
            [callback = std::move(callback)](const framework::HttpResponse* reply) { CallWithText(callback, reply); });
}

// The handler keeps its own copy of `url`, since it runs after this call has returned. It reduces
// the outcome to a pointer or null, and the pointer holds only during the callback.
void WebRequest::Request(RequestMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                         const Parameters& header, std::vector<std::uint8_t> data, ReplyCallback callback) {
    SendRequest(method, url, parameters, header, std::move(data),
                [url, callback = std::move(callback)](const framework::HttpResponse& finished) {
                    if (!finished.Succeeded()) LogFailure(url, finished);
                    if (callback) callback(finished.Succeeded() ? &finished : nullptr);
                });
}

void WebRequest::SendRequest(RequestMethod method, const std::string& url, const std::optional<Parameters>& parameters,
                             const Parameters& header, std::vector<std::uint8_t> data, RequestHandler requestHandler) {
    std::string verb;
    std::string address = url;
    framework::HttpBody body;
    // Each verb uses one source of content: PUT sends `data` and ignores the parameters, POST
    // sends the parameters as a form, and GET puts them in the address. An unknown method throws
    // before anything is sent or filed.
    switch (method) {
        case RequestMethod::Put:
            verb = "PUT";
            body = framework::HttpBody::Raw(std::move(data));
            break;
        case RequestMethod::Post:
            verb = "POST";
            body = framework::HttpBody::UrlEncoded(FormOf(parameters));
            break;
        case RequestMethod::Get:
            verb = "GET";
            address = JointParametersWithUrl(url, parameters);
            break;
        default:
            throw ArgumentOutOfRangeError("method");
    }
    const framework::RequestId id =
        client_.Send(verb, address, HeadersOf(header), std::move(body), timeouts,
                     [this](const framework::HttpResponse& response) { Finish(response.Id, response); });
    // Filing after Send relies on replies coming only from a later Pump; one delivered inside Send
    // would find no entry in Finish and be dropped.
    pending_.emplace(id, std::move(requestHandler));
}

void WebRequest::Update() { client_.Pump(); }

void WebRequest::Finish(framework::RequestId id, const framework::HttpResponse& response) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    // The handler leaves the map before it runs, so it can start another request, which changes
    // pending_, and is no longer counted as pending.
    RequestHandler handler = std::move(found->second);
    pending_.erase(found);
    if (handler) handler(response);
}

void WebRequest::OnDestroy() {
    // The handlers run from a local map, so one that sends a request cannot disturb the loop. The
    // clear is needed because a moved-from map has no guaranteed content.
    auto abandoned = std::move(pending_);
    pending_.clear();
    for (auto& [id, handler] : abandoned) {
        framework::HttpResponse response;
        response.Id = id;
        response.Error = "the request component was destroyed before the reply arrived";
        if (handler) handler(response);
    }
}
