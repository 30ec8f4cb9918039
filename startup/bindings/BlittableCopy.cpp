/*
 * Moves a vector between its native form and the x, y and z number properties of a script object.
 * Both directions share one set of property names, so what Write stores is what Read looks up.
 */
#include "startup/bindings/BlittableCopy.h"

#include "platform/script/JsString.h"

namespace bindings {
namespace {

struct Vector3Names {
    script::JsString x{"x"}, y{"y"}, z{"z"};
};

const Vector3Names& Names() {
    // Built on the first call and reused, so copying a vector creates no new name strings.
    static const Vector3Names names;
    return names;
}

// Errors are not reported, as no exception slot is passed: a missing property reads as undefined
// and becomes NaN. Script numbers are doubles, so 0.1 is rounded to the nearest float.
float ReadNumber(JSContextRef ctx, JSObjectRef object, JSStringRef name) {
    return static_cast<float>(JSValueToNumber(ctx, JSObjectGetProperty(ctx, object, name, nullptr), nullptr));
}

}  // namespace

void BlittableCopy<engine::Vector3>::Write(JSContextRef ctx, JSObjectRef object, const engine::Vector3& value) {
    const Vector3Names& names = Names();
    JSObjectSetProperty(ctx, object, names.x.get(), JSValueMakeNumber(ctx, value.x), kJSPropertyAttributeNone, nullptr);
    JSObjectSetProperty(ctx, object, names.y.get(), JSValueMakeNumber(ctx, value.y), kJSPropertyAttributeNone, nullptr);
    JSObjectSetProperty(ctx, object, names.z.get(), JSValueMakeNumber(ctx, value.z), kJSPropertyAttributeNone, nullptr);
}

engine::Vector3 BlittableCopy<engine::Vector3>::Read(JSContextRef ctx, JSObjectRef object) {
    const Vector3Names& names = Names();
    return {ReadNumber(ctx, object, names.x.get()), ReadNumber(ctx, object, names.y.get()),
            ReadNumber(ctx, object, names.z.get())};
}

}  // namespace bindings
