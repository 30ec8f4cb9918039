#pragma once
// Functions that JavaScriptCore exports but does not declare in its public headers (they are
// part of its C API for embedders: execution time limits, the unhandled-rejection callback,
// heap statistics and the script backtrace). Declared here exactly as the library defines
// them; a library without them fails to link.

#include <JavaScriptCore/JavaScript.h>

extern "C" {

// Called on the thread running the scripts once an entry into them used `limit` seconds of
// CPU time; true stops the scripts with an uncatchable termination.
typedef bool (*JSShouldTerminateCallback)(JSContextRef ctx, void* context);
JS_EXPORT void JSContextGroupSetExecutionTimeLimit(JSContextGroupRef group, double limit,
                                                   JSShouldTerminateCallback callback, void* context);
JS_EXPORT void JSContextGroupClearExecutionTimeLimit(JSContextGroupRef group);

// `function` is called with (promise, reason) for every promise rejected without a handler.
JS_EXPORT void JSGlobalContextSetUnhandledRejectionCallback(JSGlobalContextRef ctx, JSObjectRef function,
                                                            JSValueRef* exception);

// An object with heapSize, heapCapacity, extraMemorySize, objectCount and more (bytes).
JS_EXPORT JSObjectRef JSGetMemoryUsageStatistics(JSContextRef ctx);

// The script stack at this moment, one "#<n> <function>() at <url>:<line>" line a frame.
JS_EXPORT JSStringRef JSContextCreateBacktrace(JSContextRef ctx, unsigned maxStackSize);
}
