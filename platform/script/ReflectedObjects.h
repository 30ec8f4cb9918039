#pragma once
// The reflected types registered with one environment and the one JavaScriptCore class
// through which scripts reach their objects (member lookup by name on every access).

#include "platform/script/Reflection.h"
#include "platform/script/RuntimeType.h"

#include <unordered_map>

namespace script {

class ReflectedObjects {
public:
    ReflectedObjects();
    ReflectedObjects(const ReflectedObjects&) = delete;
    ReflectedObjects& operator=(const ReflectedObjects&) = delete;
    ~ReflectedObjects();

    bool Register(ReflectedType type);
    // A script object for the table entry `handle`; null when its tag is not registered.
    JSObjectRef MakeObject(JSContextRef ctx, NativeHandle handle) const;
    // A callable value for one method; its private slot names the type and member.
    JSObjectRef MakeMethod(JSContextRef ctx, NativeHandle method) const;
    const ReflectedType* Find(TypeTag tag) const;
    // Its fields and methods for reflection; null when the tag is not registered.
    const RuntimeType* Describe(TypeTag tag) const;

private:
    std::unordered_map<TypeTag, ReflectedType> types_;
    std::unordered_map<TypeTag, RuntimeType> descriptions_;
    JSClassRef objectClass_ = nullptr;
    JSClassRef methodClass_ = nullptr;
};

}  // namespace script
