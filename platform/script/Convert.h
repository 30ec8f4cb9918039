/*
 * Picks a converter at compile time from the native type, and containers build on the converters
 * of their items. Fits and From are separate steps: Fits tests the kind without converting, while
 * From does not call Fits and often turns an unsuitable value into a default. Calls to the script
 * engine here pass no exception slot, so an error raised during a conversion is not reported to
 * the caller.
 */
#pragma once
// Value conversion between native values and script values: Convert<T>::From reads a script
// value as T, Convert<T>::To makes a script value of T, and Convert<T>::Fits tells whether a
// script value has the kind that T's parameters accept (used to pick among overloads).
// Integers up to 32 bits cross as numbers (read modulo their width, as typed arrays store them),
// 64-bit integers as BigInt; char16_t as a string of one code unit; texts are UTF-8 (or UTF-16
// for std::u16string) and cross without loss (JsString.h); byte vectors as Uint8Array, one copy
// each way; null and undefined stand for an empty std::optional.

#include "platform/script/JsString.h"

#include <JavaScriptCore/JavaScript.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace script {

// Declared but not defined, so a type without a specialisation fails to compile.
template <class T>
struct Convert;

inline bool IsNullish(JSContextRef ctx, JSValueRef v) { return JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v); }

template <>
struct Convert<bool> {
    // Only real booleans fit, but From applies script truthiness: the string "false" reads as
    // true, while 0 and the empty string read as false.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsBoolean(ctx, v); }
    static bool From(JSContextRef ctx, JSValueRef v) { return JSValueToBoolean(ctx, v); }
    static JSValueRef To(JSContextRef ctx, bool value) { return JSValueMakeBoolean(ctx, value); }
};

// The integer widths of the native side; character types other than plain char are texts.
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char8_t> &&
                  !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

// Plain char lands here too and crosses as a number, not as text.
template <class T>
    requires Integer<T> && (sizeof(T) <= 4)
struct Convert<T> {
    // Looks at the kind, not the range, so it cannot tell integer widths apart: 300 fits
    // std::uint8_t and then reads as 44. A fraction fits as well, and 1.5 reads as 1.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    // ToInt32 of the script, then the low bits that T holds.
    static T From(JSContextRef ctx, JSValueRef v) { return static_cast<T>(JSValueToInt32(ctx, v, nullptr)); }
    // A double holds every integer of up to 32 bits exactly.
    static JSValueRef To(JSContextRef ctx, T value) { return JSValueMakeNumber(ctx, static_cast<double>(value)); }
};

// A double is exact for whole numbers only up to 2^53, so these widths need BigInt. Fits therefore
// refuses an ordinary number such as 5.
template <class T>
    requires Integer<T> && (sizeof(T) == 8)
struct Convert<T> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsBigInt(ctx, v); }
    static T From(JSContextRef ctx, JSValueRef v) {
        // The sign of T picks the call, so that negatives survive in signed types and values from
        // 2^63 up survive in unsigned ones.
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(JSValueToInt64(ctx, v, nullptr));
        } else {
            return static_cast<T>(JSValueToUInt64(ctx, v, nullptr));
        }
    }
    static JSValueRef To(JSContextRef ctx, T value) {
        if constexpr (std::is_signed_v<T>) {
            return JSBigIntCreateWithInt64(ctx, static_cast<std::int64_t>(value), nullptr);
        } else {
            // Going through the signed call would turn 2^64 - 1 into -1.
            return JSBigIntCreateWithUInt64(ctx, static_cast<std::uint64_t>(value), nullptr);
        }
    }
};

template <>
struct Convert<double> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    // Other kinds follow the script's number conversion: true gives 1 and undefined gives NaN.
    static double From(JSContextRef ctx, JSValueRef v) { return JSValueToNumber(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, double value) { return JSValueMakeNumber(ctx, value); }
};

template <>
struct Convert<float> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    // Rounds to the nearest float, so 0.1 sent in and back out arrives as about 0.10000000149.
    static float From(JSContextRef ctx, JSValueRef v) { return static_cast<float>(JSValueToNumber(ctx, v, nullptr)); }
    static JSValueRef To(JSContextRef ctx, float value) { return JSValueMakeNumber(ctx, value); }
};

// null and undefined read as the empty text.
template <>
struct Convert<std::string> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsString(ctx, v) || IsNullish(ctx, v); }
    static std::string From(JSContextRef ctx, JSValueRef v) { return IsNullish(ctx, v) ? std::string() : ValueToUtf8(ctx, v); }
    // The temporary JsString lives until the end of the full expression, so the handle from get()
    // stays valid during the call.
    static JSValueRef To(JSContextRef ctx, std::string_view value) { return JSValueMakeString(ctx, JsString(value).get()); }
};

template <>
struct Convert<std::u16string> {
    // Accepts the same values as the UTF-8 converter, so Fits cannot choose between overloads that
    // differ only in text type.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return Convert<std::string>::Fits(ctx, v); }
    static std::u16string From(JSContextRef ctx, JSValueRef v) {
        return IsNullish(ctx, v) ? std::u16string() : ValueToUnits(ctx, v);
    }
    static JSValueRef To(JSContextRef ctx, std::u16string_view value) {
        return JSValueMakeString(ctx, JsString(value).get());
    }
};

// Native text constants.
template <>
struct Convert<const char*> {
    // Outward only: there is no Fits or From, so this type cannot serve as a parameter. A null
    // pointer becomes empty text, because a string view must not be built from null.
    static JSValueRef To(JSContextRef ctx, const char* value) { return Convert<std::string>::To(ctx, value ? value : ""); }
};

template <>
struct Convert<char16_t> {
    // Counts UTF-16 units, not visible characters: "A" fits, but an emoji stored as a surrogate
    // pair has two units and does not. The string test comes first, so other kinds are not
    // converted to text.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsString(ctx, v) && ValueToUnits(ctx, v).size() == 1; }
    static char16_t From(JSContextRef ctx, JSValueRef v) {
        const std::u16string units = ValueToUnits(ctx, v);
        // Lenient where Fits is strict: empty text gives the zero unit, and longer text gives its
        // first unit.
        return units.empty() ? u'\0' : units.front();
    }
    // The braces build a one-unit view over the parameter, which needs no terminator.
    static JSValueRef To(JSContextRef ctx, char16_t value) { return Convert<std::u16string>::To(ctx, {&value, 1}); }
};

template <>
struct Convert<JSValueRef> {
    // Matches any value, so it cannot help to tell overloads apart.
    static bool Fits(JSContextRef, JSValueRef) { return true; }
    static JSValueRef From(JSContextRef, JSValueRef v) { return v; }
    // A null reference is not the script's null but the absence of a value, so it is passed on as
    // undefined.
    static JSValueRef To(JSContextRef ctx, JSValueRef value) { return value ? value : JSValueMakeUndefined(ctx); }
};

template <class T>
struct Convert<std::optional<T>> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return IsNullish(ctx, v) || Convert<T>::Fits(ctx, v); }
    static std::optional<T> From(JSContextRef ctx, JSValueRef v) {
        // Tested before T's converter, which may accept null itself: an optional text given null
        // becomes nullopt, not an empty string.
        if (IsNullish(ctx, v)) return std::nullopt;
        return Convert<T>::From(ctx, v);
    }
    static JSValueRef To(JSContextRef ctx, const std::optional<T>& value) {
        // Empty always goes out as null, so an undefined that came in returns as null.
        return value ? Convert<T>::To(ctx, *value) : JSValueMakeNull(ctx);
    }
};

inline std::uint32_t LengthOf(JSContextRef ctx, JSObjectRef array) {
    // Static, so the property name is built once and reused by later calls.
    static const JsString name("length");
    return JSValueToUInt32(ctx, JSObjectGetProperty(ctx, array, name.get(), nullptr), nullptr);
}

// The items of a script array; a value that is not an array reads as no items.
template <class T>
std::vector<T> ArrayItems(JSContextRef ctx, JSValueRef v) {
    std::vector<T> items;
    // Typed arrays are not script arrays in this test, so they too give no items.
    if (!JSValueIsArray(ctx, v)) return items;
    JSObjectRef array = JSValueToObject(ctx, v, nullptr);
    const std::uint32_t count = LengthOf(ctx, array);
    items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A hole reads as undefined and still takes its place, so positions are kept: it becomes 0
        // in a vector of int and NaN in a vector of double.
        items.push_back(Convert<T>::From(ctx, JSObjectGetPropertyAtIndex(ctx, array, i, nullptr)));
    }
    return items;
}

template <class T>
struct Convert<std::vector<T>> {
    // The items are not examined, so an array of texts also fits a vector of numbers.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsArray(ctx, v); }
    static std::vector<T> From(JSContextRef ctx, JSValueRef v) { return ArrayItems<T>(ctx, v); }
    static JSValueRef To(JSContextRef ctx, const std::vector<T>& items) {
        std::vector<JSValueRef> values;
        values.reserve(items.size());
        for (const T& item : items) values.push_back(Convert<T>::To(ctx, item));
        return JSObjectMakeArray(ctx, values.size(), values.data(), nullptr);
    }
};

// Bytes: a Uint8Array, or inward also a plain array of numbers (each taken modulo 256).
template <>
struct Convert<std::vector<std::uint8_t>> {
    // The engine reports a separate "none" type for values that are not typed arrays, so any value
    // may be passed. Other element types, such as Uint16Array, do not match.
    static bool IsUint8Array(JSContextRef ctx, JSValueRef v) {
        return JSValueGetTypedArrayType(ctx, v, nullptr) == kJSTypedArrayTypeUint8Array;
    }
    static bool Fits(JSContextRef ctx, JSValueRef v) { return IsUint8Array(ctx, v) || JSValueIsArray(ctx, v); }
    static std::vector<std::uint8_t> From(JSContextRef ctx, JSValueRef v) {
        if (!IsUint8Array(ctx, v)) return ArrayItems<std::uint8_t>(ctx, v);
        JSObjectRef array = JSValueToObject(ctx, v, nullptr);
        // The pointer is the buffer's start, whatever part of it the array views.
        const auto* buffer = static_cast<const std::uint8_t*>(JSObjectGetTypedArrayBytesPtr(ctx, array, nullptr));
        // Without a buffer pointer there is nothing to copy, and adding an offset to null would be
        // invalid.
        if (!buffer) return {};
        // A view at offset 4 with length 8 copies bytes 4 to 11 of its buffer.
        const std::uint8_t* bytes = buffer + JSObjectGetTypedArrayByteOffset(ctx, array, nullptr);
        return std::vector<std::uint8_t>(bytes, bytes + JSObjectGetTypedArrayByteLength(ctx, array, nullptr));
    }
    static JSValueRef To(JSContextRef ctx, const std::vector<std::uint8_t>& bytes) {
        JSObjectRef array = JSObjectMakeTypedArray(ctx, kJSTypedArrayTypeUint8Array, bytes.size(), nullptr);
        // Turns a failed allocation into a script null, so the caller still gets a usable value.
        if (!array) return JSValueMakeNull(ctx);
        // Skipped when empty, since data() may then be null and memcpy requires valid pointers
        // even for a size of 0.
        if (!bytes.empty()) std::memcpy(JSObjectGetTypedArrayBytesPtr(ctx, array, nullptr), bytes.data(), bytes.size());
        return array;
    }
};

// Pairs: arrays of two items.
template <class A, class B>
struct Convert<std::pair<A, B>> {
    static bool Fits(JSContextRef ctx, JSValueRef v) {
        if (!JSValueIsArray(ctx, v)) return false;
        JSObjectRef array = JSValueToObject(ctx, v, nullptr);
        // Stricter than the vector test, since length and both items count: ["a", 1] fits a pair
        // of text and int, while ["a"] and [1, "a"] do not.
        return LengthOf(ctx, array) == 2 &&
               Convert<A>::Fits(ctx, JSObjectGetPropertyAtIndex(ctx, array, 0, nullptr)) &&
               Convert<B>::Fits(ctx, JSObjectGetPropertyAtIndex(ctx, array, 1, nullptr));
    }
    static std::pair<A, B> From(JSContextRef ctx, JSValueRef v) {
        JSObjectRef array = JSValueToObject(ctx, v, nullptr);
        // Null and undefined cannot become objects and give a pair of default values. Other values
        // are not checked for being arrays: missing items read as undefined and go through the
        // converters of A and B.
        if (!array) return {};
        return {Convert<A>::From(ctx, JSObjectGetPropertyAtIndex(ctx, array, 0, nullptr)),
                Convert<B>::From(ctx, JSObjectGetPropertyAtIndex(ctx, array, 1, nullptr))};
    }
    static JSValueRef To(JSContextRef ctx, const std::pair<A, B>& value) {
        const JSValueRef items[] = {Convert<A>::To(ctx, value.first), Convert<B>::To(ctx, value.second)};
        return JSObjectMakeArray(ctx, 2, items, nullptr);
    }
};

// Plain objects: their own enumerable properties by name.
template <class T>
struct Convert<std::map<std::string, T>> {
    // Arrays and functions are objects too, so they fit; an array reads as members named "0", "1"
    // and so on.
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsObject(ctx, v); }
    static std::map<std::string, T> From(JSContextRef ctx, JSValueRef v) {
        std::map<std::string, T> members;
        if (!JSValueIsObject(ctx, v)) return members;
        JSObjectRef object = JSValueToObject(ctx, v, nullptr);
        // The name list belongs to this function and is released below. The names taken from it
        // belong to the list, so they are not released singly and must not be used after it.
        JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, object);
        const std::size_t count = JSPropertyNameArrayGetCount(names);
        for (std::size_t i = 0; i < count; ++i) {
            JSStringRef name = JSPropertyNameArrayGetNameAtIndex(names, i);
            // Reading a property can run a script getter.
            members.emplace(ToUtf8(name), Convert<T>::From(ctx, JSObjectGetProperty(ctx, object, name, nullptr)));
        }
        JSPropertyNameArrayRelease(names);
        return members;
    }
    static JSValueRef To(JSContextRef ctx, const std::map<std::string, T>& members) {
        JSObjectRef object = JSObjectMake(ctx, nullptr, nullptr);
        // A std::map is walked in key order, so the order in which the script first defined its
        // properties is not kept through a round trip.
        for (const auto& [name, value] : members) {
            JSObjectSetProperty(ctx, object, JsString(name).get(), Convert<T>::To(ctx, value),
                                kJSPropertyAttributeNone, nullptr);
        }
        return object;
    }
};

}  // namespace script
