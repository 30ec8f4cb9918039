#pragma once
// Texts to and from JavaScriptCore strings, always through the runtime's UTF-16 form
// (Utf16Text.h): nothing is cut at U+0000, and invalid text is repaired, never dropped.

#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

namespace script {

// Owns one JSStringRef.
class JsString {
public:
    explicit JsString(std::string_view utf8);
    explicit JsString(std::u16string_view units);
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

// The code units of a string; empty for null.
std::u16string_view UnitsOf(JSStringRef string);
std::string ToUtf8(JSStringRef string);
// String(value) of the script, as UTF-8 or as code units; empty when the conversion throws.
std::string ValueToUtf8(JSContextRef ctx, JSValueRef value);
std::u16string ValueToUnits(JSContextRef ctx, JSValueRef value);

}  // namespace script
