/*
 * Supplies the shared "value" property name and the error for arguments that match no signature.
 */
#include "startup/bindings/Dispatch.h"

#include "platform/script/JsString.h"

namespace bindings {

JSStringRef ValueName() {
    // Callers borrow this string and must not release it.
    static const script::JsString name("value");
    return name.get();
}

JSValueRef InvalidArguments(JSContextRef ctx, const std::string& member, JSValueRef* exception) {
    return script::ThrowError(ctx, "invalid arguments to " + member, exception);
}

}  // namespace bindings
