#pragma once
// One request on its libcurl easy handle: everything the handle points at lives here until the
// transfer is done, and the reply's status, headers and body collect here as they arrive (the
// body in memory or in its reply file, within its bound).

#include <cstdint>
#include <cstdio>
#include <curl/curl.h>
#include <functional>
#include <string>

#include "platform/web/HttpTypes.h"

namespace framework {

class HttpTransfer {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // `method` must be GET, POST or PUT.
    HttpTransfer(RequestId id, const std::string& method, const std::string& url, const HttpHeaders& headers,
                 HttpBody body, HttpTimeouts timeouts, Completion completion, HttpReplyTarget target = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return easy_; }
    // Ends the transfer with libcurl's result and hands the response to the completion.
    void Complete(CURLcode result);

private:
    void SetBody(const HttpHeaders& headers);
    void SetTimeouts(HttpTimeouts timeouts);
    bool Keep(const char* data, std::size_t size);
    // Moves a complete reply file in place, or removes it; false when the move fails.
    bool SettleReplyFile();
    std::string FailureText(CURLcode result) const;
    std::string UrlEncode(const std::vector<HttpFormField>& fields) const;
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    CURL* easy_;
    curl_slist* headerList_ = nullptr;
    curl_mime* mime_ = nullptr;
    HttpBody body_;
    std::string encodedForm_;
    char errorText_[CURL_ERROR_SIZE] = {};
    HttpResponse response_;
    Completion completion_;
    HttpReplyTarget target_;
    std::uint64_t maxBytes_;
    std::uint64_t received_ = 0;
    bool tooLong_ = false;
    std::string partPath_;   // the reply file while it is written
    FILE* partFile_ = nullptr;
};

}  // namespace framework
