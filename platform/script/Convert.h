#pragma once
// Value conversion between native values and script values: Convert<T>::From reads a script
// value as T, Convert<T>::To makes a script value of T, and Convert<T>::Fits tells whether a
// script value has the kind that T's parameters accept (used to pick among overloads).
// 64-bit integers cross as BigInt; texts are UTF-8.

#include "platform/script/JsString.h"

#include <JavaScriptCore/JavaScript.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace script {

template <class T>
struct Convert;

template <>
struct Convert<bool> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsBoolean(ctx, v); }
    static bool From(JSContextRef ctx, JSValueRef v) { return JSValueToBoolean(ctx, v); }
    static JSValueRef To(JSContextRef ctx, bool value) { return JSValueMakeBoolean(ctx, value); }
};

template <>
struct Convert<std::int32_t> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    static std::int32_t From(JSContextRef ctx, JSValueRef v) { return JSValueToInt32(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, std::int32_t value) { return JSValueMakeNumber(ctx, value); }
};

template <>
struct Convert<std::uint32_t> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    static std::uint32_t From(JSContextRef ctx, JSValueRef v) { return JSValueToUInt32(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, std::uint32_t value) { return JSValueMakeNumber(ctx, value); }
};

template <>
struct Convert<double> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    static double From(JSContextRef ctx, JSValueRef v) { return JSValueToNumber(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, double value) { return JSValueMakeNumber(ctx, value); }
};

template <>
struct Convert<float> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsNumber(ctx, v); }
    static float From(JSContextRef ctx, JSValueRef v) { return static_cast<float>(JSValueToNumber(ctx, v, nullptr)); }
    static JSValueRef To(JSContextRef ctx, float value) { return JSValueMakeNumber(ctx, value); }
};

template <>
struct Convert<std::int64_t> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsBigInt(ctx, v); }
    static std::int64_t From(JSContextRef ctx, JSValueRef v) { return JSValueToInt64(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, std::int64_t value) { return JSBigIntCreateWithInt64(ctx, value, nullptr); }
};

template <>
struct Convert<std::uint64_t> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsBigInt(ctx, v); }
    static std::uint64_t From(JSContextRef ctx, JSValueRef v) { return JSValueToUInt64(ctx, v, nullptr); }
    static JSValueRef To(JSContextRef ctx, std::uint64_t value) { return JSBigIntCreateWithUInt64(ctx, value, nullptr); }
};

// null and undefined read as the empty text.
template <>
struct Convert<std::string> {
    static bool Fits(JSContextRef ctx, JSValueRef v) {
        return JSValueIsString(ctx, v) || JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v);
    }
    static std::string From(JSContextRef ctx, JSValueRef v) {
        if (JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v)) return {};
        return ValueToUtf8(ctx, v);
    }
    static JSValueRef To(JSContextRef ctx, const std::string& value) {
        return JSValueMakeString(ctx, JsString(value).get());
    }
};

template <>
struct Convert<const char*> {
    static JSValueRef To(JSContextRef ctx, const char* value) { return JSValueMakeString(ctx, JsString(value).get()); }
};

template <>
struct Convert<JSValueRef> {
    static bool Fits(JSContextRef, JSValueRef) { return true; }
    static JSValueRef From(JSContextRef, JSValueRef v) { return v; }
    static JSValueRef To(JSContextRef ctx, JSValueRef value) { return value ? value : JSValueMakeUndefined(ctx); }
};

// Arrays; a value that is not an array reads as an empty vector.
template <class T>
struct Convert<std::vector<T>> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsArray(ctx, v); }
    static std::vector<T> From(JSContextRef ctx, JSValueRef v) {
        std::vector<T> items;
        if (!JSValueIsArray(ctx, v)) return items;
        JSObjectRef array = JSValueToObject(ctx, v, nullptr);
        JSValueRef length = JSObjectGetProperty(ctx, array, JsString("length").get(), nullptr);
        const std::uint32_t count = JSValueToUInt32(ctx, length, nullptr);
        items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            items.push_back(Convert<T>::From(ctx, JSObjectGetPropertyAtIndex(ctx, array, i, nullptr)));
        }
        return items;
    }
    static JSValueRef To(JSContextRef ctx, const std::vector<T>& items) {
        std::vector<JSValueRef> values;
        values.reserve(items.size());
        for (const T& item : items) values.push_back(Convert<T>::To(ctx, item));
        return JSObjectMakeArray(ctx, values.size(), values.data(), nullptr);
    }
};

// Plain objects: their own enumerable properties by name.
template <class T>
struct Convert<std::map<std::string, T>> {
    static bool Fits(JSContextRef ctx, JSValueRef v) { return JSValueIsObject(ctx, v); }
    static std::map<std::string, T> From(JSContextRef ctx, JSValueRef v) {
        std::map<std::string, T> members;
        if (!JSValueIsObject(ctx, v)) return members;
        JSObjectRef object = JSValueToObject(ctx, v, nullptr);
        JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(ctx, object);
        const std::size_t count = JSPropertyNameArrayGetCount(names);
        for (std::size_t i = 0; i < count; ++i) {
            JSStringRef name = JSPropertyNameArrayGetNameAtIndex(names, i);
            members.emplace(ToUtf8(name), Convert<T>::From(ctx, JSObjectGetProperty(ctx, object, name, nullptr)));
        }
        JSPropertyNameArrayRelease(names);
        return members;
    }
    static JSValueRef To(JSContextRef ctx, const std::map<std::string, T>& members) {
        JSObjectRef object = JSObjectMake(ctx, nullptr, nullptr);
        for (const auto& [name, value] : members) {
            JSObjectSetProperty(ctx, object, JsString(name).get(), Convert<T>::To(ctx, value),
                                kJSPropertyAttributeNone, nullptr);
        }
        return object;
    }
};

}  // namespace script
