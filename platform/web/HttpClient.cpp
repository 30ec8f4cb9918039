/*
 * Drives many requests over one multi handle. Send wraps a request in an HttpTransfer and hands
 * its easy handle to libcurl; Pump advances them, gathers the finished ones and completes them. A
 * transfer is owned by running_ or refused_ until Pump moves it to a local list, which destroys it
 * after the completions have run.
 */
#include "platform/web/HttpClient.h"

#include <fmt/format.h>
#include <new>

#include "platform/engine/Log.h"
#include "platform/web/HttpTransfer.h"
#include "platform/web/NotSupportedException.h"

namespace framework {

namespace {

void InitialiseCurlOnce() {
    // The static runs the global set-up once per process, however many clients exist. A failure is
    // logged but does not stop construction.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) engine::Log::Error(fmt::format("HTTP client: {}", curl_easy_strerror(result)));
}

}  // namespace

HttpClient::HttpClient() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) throw std::bad_alloc();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before their transfers clean them up, and the multi handle
    // goes last.
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
}

RequestId HttpClient::Send(const std::string& method, const std::string& url, const HttpHeaders& headers,
                           HttpBody body, HttpTimeouts timeouts, Completion completion, HttpReplyTarget target) {
    // Checked before an id is taken, so a refused method uses none up.
    if (method != "GET" && method != "POST" && method != "PUT")
        throw NotSupportedException(
            fmt::format("The request method '{}' is not supported; use GET, POST or PUT.", method));
    const RequestId id = ++lastId_;
    auto transfer = std::make_unique<HttpTransfer>(id, method, url, headers, std::move(body), timeouts,
                                                   std::move(completion), std::move(target));
    CURL* easy = transfer->Handle();
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (const CURLMcode added = curl_multi_add_handle(multi_, easy); added != CURLM_OK) {
        engine::Log::Error(fmt::format("HTTP client cannot start {} {}: {}", method, url, curl_multi_strerror(added)));
        // Sending still returns an id; the caller learns of the failure through its completion.
        refused_.emplace_back(std::move(transfer), CURLE_FAILED_INIT);
    } else {
        running_.emplace(easy, std::move(transfer));
    }
    return id;
}

void HttpClient::Pump() {
    // Taken out first, so a request refused during a completion below waits for the next call.
    auto finished = std::move(refused_);
    refused_.clear();
    int stillRunning = 0;
    if (const CURLMcode performed = curl_multi_perform(multi_, &stillRunning); performed != CURLM_OK)
        engine::Log::Error(fmt::format("HTTP client: {}", curl_multi_strerror(performed)));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message does not outlive the handle's removal.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        const auto found = running_.find(easy);
        if (found == running_.end()) continue;
        curl_multi_remove_handle(multi_, easy);
        // The transfer is moved out before the erase, which would otherwise destroy it.
        finished.emplace_back(std::move(found->second), result);
        running_.erase(found);
    }
    // Completions run after the bookkeeping, so they may send new requests.
    for (auto& [transfer, result] : finished) transfer->Complete(result);
}

}  // namespace framework
