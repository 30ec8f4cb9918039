/*
 * Sorts a script value into instance, class object or plain value once, on construction, and then
 * reaches its members through JavaScriptCore property and call operations. Reads, writes and calls
 * first pick the object that carries the member, then turn a script exception into a
 * ReflectionError. The member descriptions passed in must come from this value's own type, since
 * the choice of object relies on it.
 */
#include "foundations/reflection/ScriptMembers.h"

#include <cstdint>
#include <string>

#include "platform/script/JsString.h"
#include "platform/script/NativeClass.h"
#include "platform/script/ScriptEnv.h"
#include "platform/script/ScriptException.h"

namespace reflection {

namespace {

// Raises a script exception caught in `exception` with its description.
void RaiseIfThrown(JSContextRef ctx, JSValueRef exception, std::string_view what) {
    if (exception) throw ReflectionError(std::string(what) + ": " + script::DescribeException(ctx, exception));
}

// Liveness is tested first, so the context is used for the look-up only while the environment
// still exists.
script::ScriptEnv& EnvOf(const script::ScriptValue& value) {
    script::ScriptEnv* env = value.IsLive() ? script::ScriptEnv::Of(value.Context()) : nullptr;
    if (!env) throw ReflectionError("the value's script environment is gone");
    return *env;
}

}  // namespace

ScriptMembers::ScriptMembers(const script::ScriptValue& value) : value_(value) {
    if (!value.IsLive() || script::IsNullish(value.Context(), value.Value()))
        throw ReflectionError("a missing object was given");
    const JSContextRef ctx = value.Context();
    // A number, text or other plain value is accepted but keeps a null object and a null type.
    // Callers find members through type(), so they get none for such a value and never reach the
    // accessors with it.
    if (!JSValueIsObject(ctx, value.Value())) return;
    object_ = JSValueToObject(ctx, value.Value(), nullptr);
    const script::NativeHandle handle = script::HandleOf(object_);
    if (handle.tag == 0) return;
    // Both class objects and instances carry a type tag; an id of 0 is what marks the class
    // object.
    isType_ = handle.id == 0;
    type_ = EnvOf(value).DescribeType(handle.tag);
}

std::string_view ScriptMembers::typeName() const {
    return type_ ? std::string_view(type_->name) : "Object";
}

JSObjectRef ScriptMembers::Holder(const script::RuntimeMember& member) const {
    // An instance does not serve static members itself, so those are redirected to its type's
    // class object. When the value already is the class object, it is used directly. The redirect
    // dereferences type_, which is set whenever the member came from this value's type.
    if (!member.isStatic || isType_) return object_;
    const JSContextRef ctx = value_.Context();
    return JSValueToObject(ctx, EnvOf(value_).Classes().TypeObject(type_->tag), nullptr);
}

script::ScriptValue ScriptMembers::Read(const script::RuntimeMember& member) const {
    const JSContextRef ctx = value_.Context();
    JSValueRef exception = nullptr;
    // Getting the property may run a getter callback, so the exception slot has to be checked
    // before the result is used.
    const JSValueRef read = JSObjectGetProperty(ctx, Holder(member), script::JsString(member.name).get(), &exception);
    RaiseIfThrown(ctx, exception, "reading " + member.name);
    return script::ScriptValue(script::TokenOf(ctx), read);
}

void ScriptMembers::Write(const script::RuntimeMember& member, const script::ScriptValue& value) const {
    const JSContextRef ctx = value_.Context();
    JSValueRef exception = nullptr;
    JSObjectSetProperty(ctx, Holder(member), script::JsString(member.name).get(),
                        script::Convert<script::ScriptValue>::To(ctx, value), kJSPropertyAttributeNone, &exception);
    RaiseIfThrown(ctx, exception, "writing " + member.name);
}

script::ScriptValue ScriptMembers::Call(const script::RuntimeMember& method,
                                        const std::vector<script::ScriptValue>& args) const {
    const JSContextRef ctx = value_.Context();
    // The holder is also passed as "this": the instance for an instance method, the class object
    // for a static one.
    JSObjectRef holder = Holder(method);
    // The function is fetched as an ordinary property, so an absent one arrives as undefined and
    // is refused below before any argument is converted.
    const script::ScriptValue function = Read(method);
    if (!JSValueIsObject(ctx, function.Value())) throw ReflectionError(method.name + " is not callable");
    std::vector<JSValueRef> argv;
    for (const script::ScriptValue& arg : args) argv.push_back(script::Convert<script::ScriptValue>::To(ctx, arg));
    JSValueRef exception = nullptr;
    const JSValueRef result = JSObjectCallAsFunction(ctx, JSValueToObject(ctx, function.Value(), nullptr), holder,
                                                     argv.size(), argv.data(), &exception);
    RaiseIfThrown(ctx, exception, "calling " + method.name);
    return script::ScriptValue(script::TokenOf(ctx), result);
}

script::ScriptValue ScriptMembers::TypeObject(script::TypeTag tag) const {
    const JSObjectRef object = EnvOf(value_).Classes().TypeObject(tag);
    return object ? script::ScriptValue(script::TokenOf(value_.Context()), object) : script::ScriptValue();
}

const script::RuntimeType* ScriptMembers::Describe(script::TypeTag tag) const { return EnvOf(value_).DescribeType(tag); }

script::TypeTag ScriptMembers::TagOfTypeObject(const script::ScriptValue& value) {
    if (!value.IsLive() || !JSValueIsObject(value.Context(), value.Value())) return 0;
    const script::NativeHandle handle = script::HandleOf(JSValueToObject(value.Context(), value.Value(), nullptr));
    // An instance also has a tag, so without the id test it would be taken for its own type.
    return handle.id == 0 ? handle.tag : 0;
}

script::TypeTag ScriptMembers::KindOf(const script::ScriptValue& value) {
    const JSContextRef ctx = value.Context();
    if (!value.IsLive() || script::IsNullish(ctx, value.Value())) throw ReflectionError("a missing argument has no type");
    const JSValueRef v = value.Value();
    // Script primitives are sorted out before the handle look-up, which works on objects. Every
    // script number counts as double, so 3 gives the tag of double and not of an integer; only a
    // BigInt gives the 64-bit one. An object with no native type behind it gives 0.
    if (JSValueIsBoolean(ctx, v)) return script::TypeTagOf<bool>();
    if (JSValueIsNumber(ctx, v)) return script::TypeTagOf<double>();
    if (JSValueIsBigInt(ctx, v)) return script::TypeTagOf<std::int64_t>();
    if (JSValueIsString(ctx, v)) return script::TypeTagOf<std::string>();
    return script::HandleOf(JSValueToObject(ctx, v, nullptr)).tag;
}

}  // namespace reflection
