#include "platform/script/JsString.h"

#include <utility>
#include <vector>

namespace script {

JsString::JsString(std::string_view utf8) : string_(JSStringCreateWithUTF8CString(std::string(utf8).c_str())) {}

JsString JsString::Adopt(JSStringRef string) { return JsString(string); }

JsString::JsString(JsString&& other) noexcept : string_(std::exchange(other.string_, nullptr)) {}

JsString& JsString::operator=(JsString&& other) noexcept {
    if (this != &other) {
        if (string_) JSStringRelease(string_);
        string_ = std::exchange(other.string_, nullptr);
    }
    return *this;
}

JsString::~JsString() {
    if (string_) JSStringRelease(string_);
}

std::string JsString::Utf8() const { return ToUtf8(string_); }

std::string ToUtf8(JSStringRef string) {
    if (!string) return {};
    std::vector<char> buffer(JSStringGetMaximumUTF8CStringSize(string));
    const std::size_t written = JSStringGetUTF8CString(string, buffer.data(), buffer.size());
    return written == 0 ? std::string() : std::string(buffer.data(), written - 1);
}

std::string ValueToUtf8(JSContextRef ctx, JSValueRef value) {
    JSValueRef exception = nullptr;
    JSStringRef text = JSValueToStringCopy(ctx, value, &exception);
    if (exception || !text) return {};
    return JsString::Adopt(text).Utf8();
}

}  // namespace script
