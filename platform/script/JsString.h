#pragma once
// UTF-8 text to and from JavaScriptCore strings.

#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

namespace script {

// Owns one JSStringRef.
class JsString {
public:
    explicit JsString(std::string_view utf8);
    static JsString Adopt(JSStringRef string);
    JsString(const JsString&) = delete;
    JsString& operator=(const JsString&) = delete;
    JsString(JsString&& other) noexcept;
    JsString& operator=(JsString&& other) noexcept;
    ~JsString();

    JSStringRef get() const { return string_; }
    std::string Utf8() const;

private:
    explicit JsString(JSStringRef adopted) : string_(adopted) {}
    JSStringRef string_ = nullptr;
};

std::string ToUtf8(JSStringRef string);
// String(value) of the script, as UTF-8; empty when the conversion throws.
std::string ValueToUtf8(JSContextRef ctx, JSValueRef value);

}  // namespace script
