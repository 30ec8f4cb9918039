/*
 * Both directions pass libcurl an explicit length and copy the result out of the buffer it
 * allocated, which CurlText frees even if the copy throws.
 */
#include "platform/web/WebUtility.h"

#include <curl/curl.h>
#include <limits>
#include <memory>
#include <stdexcept>

namespace framework {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// libcurl takes the length as an int, so a longer text is refused here before the cast could
// change its size.
int CurlLength(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("the text is too long to escape or unescape");
    return static_cast<int>(text.size());
}

}  // namespace

std::string WebUtility::EscapeString(const std::string& text) {
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), CurlLength(text)), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string WebUtility::UnescapeString(const std::string& text) {
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), CurlLength(text), &length), &curl_free);
    if (!decoded) throw std::bad_alloc();
    // The length is passed on because decoded text may hold zero bytes: "a%00b" gives three bytes,
    // where a plain C string would stop after "a".
    return std::string(decoded.get(), static_cast<std::size_t>(length));
}

}  // namespace framework
