/*
 * Binds the native test classes Part and Wheel to script so that the reflection tests can reach
 * their members by name. Small JavaScriptCore callbacks fetch the native object through Self and
 * convert values both ways; PartSpec gathers them into a class record, and the fixture's
 * constructor registers one record for each class. Wrap then hands a native part to script under
 * its own tag, which relies on that registration. Part::Count is static and so shared by all
 * tests.
 */
#include "tests/foundations/reflection/ReflectionFixture.h"

#include "platform/script/NativeClass.h"
#include "platform/script/ScriptException.h"

namespace reflection_test {

namespace {

// T is the type the object was bound as, needed to get its native pointer back. Returning a Part
// reference lets the same accessors serve Wheel.
template <class T>
Part& Self(JSObjectRef object) {
    return *script::NativeSelf<T>(object);
}

// A null pointer becomes script null, so an unset Next reads as null and not as a wrapped object.
JSValueRef WrapPart(JSContextRef ctx, const std::shared_ptr<Part>& part) {
    if (!part) return JSValueMakeNull(ctx);
    return script::ScriptEnv::Of(ctx)->Wrap(part->Tag(), part);
}

template <class T>
JSValueRef GetLabel(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    return script::Convert<std::string>::To(ctx, Self<T>(self).Label);
}
template <class T>
bool SetLabel(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef value, JSValueRef* exception) {
    // Stores the exception first and then returns true through the comma operator. True tells
    // JavaScriptCore that the write was handled; false would pass it on along the prototype chain.
    if (!JSValueIsString(ctx, value)) return script::ThrowError(ctx, "Label takes a text", exception), true;
    Self<T>(self).Label = script::Convert<std::string>::From(ctx, value);
    return true;
}
template <class T>
JSValueRef GetNext(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    return WrapPart(ctx, Self<T>(self).Next);
}
template <class T>
JSValueRef GetWeight(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    return script::Convert<int>::To(ctx, Self<T>(self).Weight);
}
template <class T>
JSValueRef GetHeavy(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    // Derived from the weight on each read: 10 is not heavy, 11 is.
    return JSValueMakeBoolean(ctx, Self<T>(self).Weight > 10);
}
template <class T>
bool SetPaint(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef value, JSValueRef*) {
    Self<T>(self).painted = script::Convert<std::string>::From(ctx, value);
    return true;
}
template <class T>
JSValueRef Spin(JSContextRef ctx, JSObjectRef, JSObjectRef self, size_t argc, const JSValueRef argv[], JSValueRef*) {
    // A call from script without arguments counts as one turn.
    const int turns = argc > 0 ? script::Convert<int>::From(ctx, argv[0]) : 1;
    return script::Convert<std::string>::To(ctx, Self<T>(self).Label + " x" + std::to_string(turns));
}
JSValueRef SpinStatic(JSContextRef ctx, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
    return script::Convert<std::string>::To(ctx, "all spin");
}
JSValueRef GetCount(JSContextRef ctx, JSObjectRef, JSStringRef, JSValueRef*) {
    return script::Convert<int>::To(ctx, Part::Count);
}
bool SetCount(JSContextRef ctx, JSObjectRef, JSStringRef, JSValueRef value, JSValueRef*) {
    Part::Count = script::Convert<int>::From(ctx, value);
    return true;
}
JSValueRef GetSpokes(JSContextRef ctx, JSObjectRef self, JSStringRef, JSValueRef*) {
    // The cast down is valid because this getter is added only to the record registered for Wheel.
    return script::Convert<int>::To(ctx, static_cast<Wheel&>(Self<Wheel>(self)).Spokes);
}

// Wheel receives its own instances of the accessors, each fetching its object as a Wheel, and
// repeats Part's members in its own record.
template <class T>
script::NativeClassSpec PartSpec(const char* path) {
    script::NativeClassSpec nativeClass;
    nativeClass.path = path;
    nativeClass.tag = script::TypeTagOf<T>();
    // Each entry holds the name, getter, setter, a flag and a type tag. Entries with the flag true
    // are found as fields, the others as properties. A null getter makes a member unreadable and a
    // null setter makes it read-only.
    nativeClass.properties = {
        {"Label", &GetLabel<T>, &SetLabel<T>, true, script::TypeTagOf<std::string>()},
        {"Next", &GetNext<T>, nullptr, true, script::DeclaredTypeTagOf<std::shared_ptr<Part>>()},
        {"Weight", &GetWeight<T>, nullptr, true, script::TypeTagOf<int>()},
        {"heavy", &GetHeavy<T>, nullptr, false, 0},
        {"paint", nullptr, &SetPaint<T>, false, 0},
    };
    nativeClass.methods = {{"Spin", &Spin<T>}};
    // Shares its name with the instance method on purpose: the tests need a name that is ambiguous
    // when no arguments help to choose.
    nativeClass.staticMethods = {{"Spin", &SpinStatic}};
    nativeClass.staticProperties = {{"Count", &GetCount, &SetCount, false, 0}};
    return nativeClass;
}

}  // namespace

ReflectionFixture::ReflectionFixture() {
    engine::Log::SetEcho(false);
    // A static value outlives the fixture, so it is reset here before each test.
    Part::Count = 0;
    env.AddModuleSupport();
    env.RegisterClass(PartSpec<Part>("Test.Part"));
    script::NativeClassSpec wheel = PartSpec<Wheel>("Test.Wheel");
    // Spokes has to be added before the record is registered on the next line.
    wheel.properties.push_back({"Spokes", &GetSpokes, nullptr, true, script::TypeTagOf<int>()});
    env.RegisterClass(wheel);
}

script::ScriptValue ReflectionFixture::Wrap(const std::shared_ptr<Part>& part) {
    return script::ScriptValue(env.Token(), WrapPart(env.Context(), part));
}

}  // namespace reflection_test
