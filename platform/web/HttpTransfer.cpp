/*
 * Carries one request on a libcurl easy handle. The constructor sets the options, OnHeader and
 * OnBody collect the reply while the handle is driven, and Complete turns libcurl's result into a
 * response for the completion. The body goes to memory or, with a target path, to a part file that
 * SettleReplyFile renames. The callbacks hold this object's address, so it must not move while the
 * handle lives.
 */
#include "platform/web/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <new>
#include <string_view>

#include "platform/io/InputLimits.h"
#include "platform/web/WebUtility.h"

namespace framework {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    // Lengths must match as well. The casts matter because tolower is undefined for negative char
    // values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Blank text gives an empty view; " text/html" with its line ending gives "text/html".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// libcurl drops a header given as "Name:"; "Name;" sends it with an empty value.
std::string HeaderLine(const HttpHeader& header) {
    return header.Value.empty() ? header.Name + ";" : header.Name + ": " + header.Value;
}

}  // namespace

// The byte limit is read from the member target_, as the parameter has been moved from, so target_
// must be declared before maxBytes_. A MaxBytes of 0 takes the general reply limit.
HttpTransfer::HttpTransfer(RequestId id, const std::string& method, const std::string& url,
                           const HttpHeaders& headers, HttpBody body, HttpTimeouts timeouts, Completion completion,
                           HttpReplyTarget target)
    : easy_(curl_easy_init()),
      body_(std::move(body)),
      completion_(std::move(completion)),
      target_(std::move(target)),
      maxBytes_(target_.MaxBytes > 0 ? target_.MaxBytes : engine::InputLimits::Current().replyBodyBytes) {
    if (!easy_) throw std::bad_alloc();
    response_.Id = id;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // libcurl keeps this pointer and writes to it during the transfer, so the buffer is a member.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    SetTimeouts(timeouts);
    // A declared length past the bound is refused before the body comes; OnBody counts the rest.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(maxBytes_, INT64_MAX)));
    // The reply for "a.json" is first written to "a.json.download", so a failed transfer leaves
    // the target alone. A failed open is not reported here: partFile_ stays null, Keep then
    // refuses data and SettleReplyFile returns false.
    if (!target_.FilePath.empty()) {
        partPath_ = target_.FilePath + ".download";
        partFile_ = std::fopen(partPath_.c_str(), "wb");
    }

    if (method == "GET") {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else {
        // Only the method word changes; SetBody sets the request up as a POST in both cases.
        if (method == "PUT") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
        SetBody(headers);
    }
    for (const auto& header : headers) headerList_ = curl_slist_append(headerList_, HeaderLine(header).c_str());
    // Set after the last append, because the first append creates the list's head. libcurl does
    // not copy the list.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

HttpTransfer::~HttpTransfer() {
    // A file still open here was never settled by Complete, so the partial download is deleted.
    if (partFile_) {
        std::fclose(partFile_);
        std::remove(partPath_.c_str());
    }
    // The easy handle goes first, since it still refers to the form and the header list. Both of
    // those may be null.
    curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headerList_);
}

// A timeout of zero or less takes the configured limit. The casts are needed because libcurl reads
// these variadic arguments as long.
void HttpTransfer::SetTimeouts(HttpTimeouts timeouts) {
    const auto& limits = engine::InputLimits::Current();
    const auto connect = timeouts.Connect.count() > 0 ? timeouts.Connect.count() : limits.connectTimeoutMs;
    const auto total = timeouts.Total.count() > 0 ? timeouts.Total.count() : limits.requestTimeoutMs;
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(total));
}

void HttpTransfer::SetBody(const HttpHeaders& headers) {
    switch (body_.BodyKind) {
        case HttpBody::Kind::MultipartForm:
            // A multipart body needs at least one part; no fields is an empty body.
            if (body_.Fields.empty()) break;
            mime_ = curl_mime_init(easy_);
            for (const auto& field : body_.Fields) {
                curl_mimepart* part = curl_mime_addpart(mime_);
                curl_mime_name(part, field.Name.c_str());
                // The length is passed, so a value may contain zero bytes; libcurl copies both
                // name and value.
                curl_mime_data(part, field.Value.data(), field.Value.size());
            }
            curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
            return;
        case HttpBody::Kind::UrlEncodedForm:
            encodedForm_ = UrlEncode(body_.Fields);
            break;
        case HttpBody::Kind::Bytes: {
            // A Content-Type among the request's own headers wins over the body's, whatever its
            // letter case.
            const bool typed = std::any_of(headers.begin(), headers.end(),
                                           [](const HttpHeader& h) { return SameName(h.Name, "Content-Type"); });
            if (!typed) headerList_ = curl_slist_append(headerList_, ("Content-Type: " + body_.ContentType).c_str());
            break;
        }
        case HttpBody::Kind::None:
            break;
    }
    // Never a null pointer here: libcurl would then read the body from standard input.
    const bool raw = body_.BodyKind == HttpBody::Kind::Bytes && !body_.Bytes.empty();
    // Without raw bytes this points at encodedForm_, which is an empty string unless a form was
    // encoded, so no body, empty bytes and an empty multipart form all send zero bytes.
    const char* data = raw ? reinterpret_cast<const char*>(body_.Bytes.data()) : encodedForm_.c_str();
    const auto size = static_cast<curl_off_t>(raw ? body_.Bytes.size() : encodedForm_.size());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, size);
    // libcurl keeps the pointer without copying, so body_ and encodedForm_ must stay unchanged
    // until the transfer ends.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, data);
}

std::string HttpTransfer::UrlEncode(const std::vector<HttpFormField>& fields) const {
    std::string encoded;
    for (const auto& field : fields) {
        // Even a field with an empty name adds "=", so this test is false only for the first
        // field: a=1 and b=2 give "a=1&b=2".
        if (!encoded.empty()) encoded += '&';
        encoded += WebUtility::EscapeString(field.Name) + '=' + WebUtility::EscapeString(field.Value);
    }
    return encoded;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    // Anything but the whole count ends the transfer.
    return static_cast<HttpTransfer*>(self)->Keep(data, size * count) ? size * count : 0;
}

bool HttpTransfer::Keep(const char* data, std::size_t size) {
    // received_ never exceeds maxBytes_, so the subtraction cannot wrap, while adding could. With
    // a limit of 100 and 90 received, a chunk of 20 is refused whole.
    if (size > maxBytes_ - received_) {
        tooLong_ = true;
        return false;
    }
    received_ += size;
    if (!target_.FilePath.empty()) return partFile_ && std::fwrite(data, 1, size, partFile_) == size;
    response_.Body.insert(response_.Body.end(), data, data + size);
    return true;
}

std::string HttpTransfer::FailureText(CURLcode result) const {
    // Tested first, because libcurl reports Keep's refusal as a write error, which would otherwise
    // be blamed on the reply file.
    if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) return fmt::format("the reply body is longer than {} bytes", maxBytes_);
    if (!target_.FilePath.empty() && result == CURLE_WRITE_ERROR)
        return "cannot write the reply file '" + target_.FilePath + "'";
    return errorText_[0] ? errorText_ : curl_easy_strerror(result);
}

// Tells whether the file was handled properly, not whether the target exists: an unsuccessful
// reply removes the part file and still returns true. A failed close or rename returns false.
bool HttpTransfer::SettleReplyFile() {
    if (!partFile_) return false;
    // Closing flushes buffered data, so a full disk may show only here.
    const bool written = std::fclose(partFile_) == 0;
    partFile_ = nullptr;
    // Complete fills in the outcome and status beforehand, because Succeeded() is asked here.
    if (written && response_.Succeeded() && std::rename(partPath_.c_str(), target_.FilePath.c_str()) == 0) return true;
    std::remove(partPath_.c_str());
    return written && !response_.Succeeded();
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& headers = static_cast<HttpTransfer*>(self)->response_.Headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new reply begins (after 100 Continue or a redirect)
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon only, so "Host: a:80" gives "Host" and "a:80". The blank line
        // that ends the headers has no colon and is skipped.
        headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

void HttpTransfer::Complete(CURLcode result) {
    if (result == CURLE_OK) {
        response_.Outcome = HttpOutcome::Completed;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.StatusCode);
    }
    // The file is settled even after a failed transfer, which closes and removes the part file.
    // Only a success is turned into a write error; an earlier failure keeps its own code.
    if (!target_.FilePath.empty() && !SettleReplyFile() && result == CURLE_OK) result = CURLE_WRITE_ERROR;
    if (result != CURLE_OK) {
        // Clears what the success branch may have set before the file failed.
        response_.StatusCode = 0;
        curl_off_t connectTime = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connectTime);
        // On a timeout, a connect time of 0 means that no connection was made; any other value
        // means the time ran out later.
        response_.Outcome = result != CURLE_OPERATION_TIMEDOUT ? HttpOutcome::Failed
                            : connectTime == 0             ? HttpOutcome::ConnectTimedOut
                                                           : HttpOutcome::TimedOut;
        response_.Body.clear();
        response_.Error = FailureText(result);
    }
    // The response belongs to this transfer, so a completion must copy what it wants to keep.
    if (completion_) completion_(response_);
}

}  // namespace framework
