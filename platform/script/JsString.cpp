/*
 * Converts between UTF-8 text, UTF-16 units and JavaScriptCore strings, with JsString owning one
 * reference that its destructor releases. The free functions read through UnitsOf(), whose view
 * borrows the string's storage, so the string must outlive it.
 */
#include "platform/script/JsString.h"

#include "platform/script/Utf16Text.h"

#include <utility>

namespace script {
namespace {

JsString StringOf(JSContextRef ctx, JSValueRef value) {
    JSValueRef exception = nullptr;
    JSStringRef text = JSValueToStringCopy(ctx, value, &exception);
    // A failed conversion becomes a null JsString, which UnitsOf() reads as an empty text.
    return JsString::Adopt(exception ? nullptr : text);
}

}  // namespace

JsString::JsString(std::string_view utf8) : JsString(std::u16string_view(Utf8ToUtf16(utf8))) {}

// JSChar is the runtime's 16-bit code unit type.
JsString::JsString(std::u16string_view units)
    : string_(JSStringCreateWithCharacters(reinterpret_cast<const JSChar*>(units.data()), units.size())) {}

// Takes over the caller's reference without retaining it, so the caller must not release it.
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

std::u16string_view UnitsOf(JSStringRef string) {
    if (!string) return {};
    return {reinterpret_cast<const char16_t*>(JSStringGetCharactersPtr(string)), JSStringGetLength(string)};
}

std::string ToUtf8(JSStringRef string) { return Utf16ToUtf8(UnitsOf(string)); }

std::string ValueToUtf8(JSContextRef ctx, JSValueRef value) { return StringOf(ctx, value).Utf8(); }

std::u16string ValueToUnits(JSContextRef ctx, JSValueRef value) {
    // The units are copied while the temporary JsString still lives; a returned view would dangle.
    return std::u16string(UnitsOf(StringOf(ctx, value).get()));
}

}  // namespace script
