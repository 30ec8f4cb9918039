#pragma once
// What an HTTP request carries and what its completion reports.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace framework {

using RequestId = std::uint64_t;

struct HttpHeader {
    std::string Name;
    std::string Value;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpFormField {
    std::string Name;
    std::string Value;
};

// The body of a POST or PUT; GET sends none.
struct HttpBody {
    enum class Kind { None, Bytes, MultipartForm, UrlEncodedForm };

    // Raw bytes, sent with `contentType` unless the headers name a Content-Type of their own.
    static HttpBody Raw(std::vector<std::uint8_t> bytes, std::string contentType = "application/octet-stream");
    // Form fields as multipart/form-data; without fields the body is empty.
    static HttpBody Multipart(std::vector<HttpFormField> fields);
    // Form fields as application/x-www-form-urlencoded.
    static HttpBody UrlEncoded(std::vector<HttpFormField> fields);

    Kind BodyKind = Kind::None;
    std::vector<std::uint8_t> Bytes;
    std::string ContentType;
    std::vector<HttpFormField> Fields;
};

// Zero or less means the default (InputLimits::connectTimeoutMs, requestTimeoutMs), so that no
// request waits for ever on a silent server.
struct HttpTimeouts {
    std::chrono::milliseconds Connect{0};
    // The whole transfer, connecting included.
    std::chrono::milliseconds Total{0};
};

// Where a reply body goes: into HttpResponse::Body, at most MaxBytes of it (0: the setting
// InputLimits::replyBodyBytes), or, with a file path, into that file (replaced once the reply
// is complete; nothing is left there on failure), at most MaxBytes when given. A longer body
// ends the request as Failed.
struct HttpReplyTarget {
    std::string FilePath;
    std::uint64_t MaxBytes = 0;
};

enum class HttpOutcome {
    Completed,        // an HTTP reply arrived whole, whatever its status
    ConnectTimedOut,  // no connection within the connect time-out
    TimedOut,         // connected, but the transfer outlasted the total time-out
    Failed,           // refused, unresolved, broken off, truncated, bad address...
};

struct HttpResponse {
    RequestId Id = 0;
    HttpOutcome Outcome = HttpOutcome::Failed;
    long StatusCode = 0;              // 0 unless Completed
    std::vector<std::uint8_t> Body;   // empty unless Completed, and with a reply file
    HttpHeaders Headers;              // of the final reply, in the order received
    std::string Error;                // libcurl's text unless Completed

    bool Succeeded() const { return Outcome == HttpOutcome::Completed && StatusCode >= 200 && StatusCode < 300; }
};

}  // namespace framework
