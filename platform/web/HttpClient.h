#pragma once
// An asynchronous HTTP client on one libcurl multi handle. Send() only queues a request; Pump(),
// called once per frame on the main thread, moves every transfer on without blocking and calls
// the completions of the finished ones there, so replies always land on the pumping thread and
// never inside Send(). Only http and https addresses are fetched.

#include <cstddef>
#include <curl/curl.h>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/web/HttpTypes.h"

namespace framework {

class HttpTransfer;

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Requests still running are dropped; their completions are never called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a request. `method` is "GET", "POST" or "PUT" (anything else raises
    // NotSupportedException); GET sends no body. A completion may send further requests.
    RequestId Send(const std::string& method, const std::string& url, const HttpHeaders& headers, HttpBody body,
                   HttpTimeouts timeouts, Completion completion, HttpReplyTarget target = {});

    void Pump();

    // The certificate authorities (a PEM file) that https peers must be signed by, for every
    // later request, in place of the system's; empty goes back to the system's.
    void SetTrustedCertificates(std::string caFilePath) { caFile_ = std::move(caFilePath); }

    // Requests sent whose completion has not been called yet.
    std::size_t PendingCount() const { return running_.size() + refused_.size(); }

private:
    CURLM* multi_;
    RequestId lastId_ = 0;
    std::string caFile_;
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> running_;
    // Requests the multi handle would not take, completed as failures on the next Pump.
    std::vector<std::pair<std::unique_ptr<HttpTransfer>, CURLcode>> refused_;
};

}  // namespace framework
