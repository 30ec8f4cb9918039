/*
 * Installs a console object whose functions turn their arguments into one line of text for the
 * engine log, and a callback that reports unhandled promise rejections. Describe picks the text
 * form of each argument, and the log level is fixed at compile time by the Write instance behind
 * each name.
 */
#include "platform/script/ScriptConsole.h"

#include "platform/engine/Log.h"
#include "platform/script/EngineExtensions.h"
#include "platform/script/ErrorReports.h"
#include "platform/script/JsString.h"
#include "platform/script/ScriptException.h"

#include <string>

namespace script {
namespace {

// Looks up Error on the context's own global object each time; if a script has replaced it with
// something that is not an object, the answer is false.
bool IsError(JSContextRef ctx, JSValueRef value) {
    JSObjectRef errorConstructor = JSValueToObject(
        ctx, JSObjectGetProperty(ctx, JSContextGetGlobalObject(ctx), JsString("Error").get(), nullptr), nullptr);
    return errorConstructor && JSValueIsInstanceOfConstructor(ctx, value, errorConstructor, nullptr);
}

std::string Describe(JSContextRef ctx, JSValueRef value) {
    // Strings are handled before the JSON step, which would put quotes around them.
    if (JSValueIsString(ctx, value) || !JSValueIsObject(ctx, value)) return ValueToUtf8(ctx, value);
    if (IsError(ctx, value)) return DescribeException(ctx, value);
    // The exception is caught here and dropped, so a cycle or a throwing toJSON does not make the
    // console call itself fail.
    JSValueRef thrown = nullptr;
    JSStringRef json = JSValueCreateJSONString(ctx, value, 0, &thrown);
    if (!json) return ValueToUtf8(ctx, value);  // functions, cycles
    return JsString::Adopt(json).Utf8();
}

template <engine::LogLevel level>
JSValueRef Write(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[], JSValueRef*) {
    std::string line;
    // The separator goes before each argument except the first, so no arguments give an empty
    // line.
    for (size_t i = 0; i < argc; ++i) line += (i ? " " : "") + Describe(ctx, argv[i]);
    engine::Log::Write(level, line);
    return JSValueMakeUndefined(ctx);
}

JSValueRef ReportUnhandledRejection(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t argc, const JSValueRef argv[],
                                    JSValueRef*) {
    // JavaScriptCore passes the promise first and the reason second.
    const std::string reason = argc > 1 ? DescribeException(ctx, argv[1]) : std::string("(no reason)");
    ReportScriptError(ctx, "unhandled promise rejection: " + reason);
    return JSValueMakeUndefined(ctx);
}

void SetMethod(JSContextRef ctx, JSObjectRef object, const char* name, JSObjectCallAsFunctionCallback callback) {
    JsString text(name);
    JSObjectSetProperty(ctx, object, text.get(), JSObjectMakeFunctionWithCallback(ctx, text.get(), callback),
                        kJSPropertyAttributeDontEnum, nullptr);
}

}  // namespace

void InstallConsole(JSGlobalContextRef ctx) {
    JSObjectRef console = JSObjectMake(ctx, nullptr, nullptr);
    SetMethod(ctx, console, "log", Write<engine::LogLevel::Info>);
    SetMethod(ctx, console, "info", Write<engine::LogLevel::Info>);
    SetMethod(ctx, console, "warn", Write<engine::LogLevel::Warning>);
    SetMethod(ctx, console, "error", Write<engine::LogLevel::Error>);
    JSObjectSetProperty(ctx, JSContextGetGlobalObject(ctx), JsString("console").get(), console,
                        kJSPropertyAttributeDontEnum, nullptr);
    // The callback gets no name and is not placed on the global object, so scripts cannot reach it
    // by name.
    JSGlobalContextSetUnhandledRejectionCallback(
        ctx, JSObjectMakeFunctionWithCallback(ctx, nullptr, ReportUnhandledRejection), nullptr);
}

}  // namespace script
