#pragma once
// Exceptions across the native/script border: raising script errors from native callbacks
// and describing a caught script exception for the log.

#include <JavaScriptCore/JavaScript.h>

#include <exception>
#include <string>
#include <string_view>

namespace script {

// Marks the message of a script error that began as a native exception.
inline constexpr std::string_view kNativeExceptionPrefix = "NativeException: ";

// Stores a new Error with `message` in *exception; answers undefined for the callback to return.
JSValueRef ThrowError(JSContextRef ctx, std::string_view message, JSValueRef* exception);
// The error's message is the prefix, the exception's text, ",stack:" and the native stack.
JSValueRef ThrowNativeException(JSContextRef ctx, const std::exception& error, JSValueRef* exception);
// "message" followed by a new line and the script stack when the value carries one (for a
// syntax error, the place where parsing stopped), in the sources' own positions.
std::string DescribeException(JSContextRef ctx, JSValueRef exception);

// Runs a native callback body; a std::exception it raises becomes a script exception.
template <class Body>
JSValueRef Guarded(JSContextRef ctx, JSValueRef* exception, Body&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return ThrowNativeException(ctx, error, exception);
    }
}

}  // namespace script
