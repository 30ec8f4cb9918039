/*
 * Builds script errors from native text and turns caught script exceptions back into text for the
 * log. ThrowNativeException adds the native call stack to the message and hands over to
 * ThrowError, which makes the Error object. DescribeException goes the other way, joining the
 * message, a syntax error's position and the script stack.
 */
#include "platform/script/ScriptException.h"

#include "platform/script/JsString.h"
#include "platform/script/WrappedSources.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace script {
namespace {

std::string NativeStack() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    // backtrace_symbols returns one allocated block, so freeing the array frees the names too; it
    // is null on failure, which the loop condition turns into an empty stack.
    std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; names && i < count; ++i) {
        text += '\n';
        text += names.get()[i];
    }
    return text;
}

// An exception raised by the property read is dropped, and a missing property gives an empty
// string.
std::string PropertyText(JSContextRef ctx, JSObjectRef object, const char* name) {
    JSValueRef value = JSObjectGetProperty(ctx, object, JsString(name).get(), nullptr);
    if (!value || JSValueIsUndefined(ctx, value)) return {};
    return ValueToUtf8(ctx, value);
}

}  // namespace

JSValueRef ThrowError(JSContextRef ctx, std::string_view message, JSValueRef* exception) {
    if (exception) {
        JSValueRef argument = JSValueMakeString(ctx, JsString(message).get());
        *exception = JSObjectMakeError(ctx, 1, &argument, nullptr);
    }
    return JSValueMakeUndefined(ctx);
}

JSValueRef ThrowNativeException(JSContextRef ctx, const std::exception& error, JSValueRef* exception) {
    std::string message(kNativeExceptionPrefix);
    message += error.what();
    message += ",stack:";
    message += NativeStack();
    return ThrowError(ctx, message, exception);
}

std::string DescribeException(JSContextRef ctx, JSValueRef exception) {
    if (!exception) return {};
    if (!JSValueIsObject(ctx, exception)) return ValueToUtf8(ctx, exception);
    JSObjectRef object = JSValueToObject(ctx, exception, nullptr);
    std::string text = ValueToUtf8(ctx, exception);
    std::string stack = PropertyText(ctx, object, "stack");
    // A syntax error's stack is its caller's: the place where parsing stopped goes first.
    const std::string line = PropertyText(ctx, object, "line");
    if (PropertyText(ctx, object, "name") == "SyntaxError" && !line.empty()) {
        const std::string place = PropertyText(ctx, object, "sourceURL") + ":" + line;
        stack = stack.empty() ? place : place + "\n" + stack;
    }
    if (!stack.empty()) text += "\n" + WrappedSources::Correct(stack);
    return text;
}

}  // namespace script
