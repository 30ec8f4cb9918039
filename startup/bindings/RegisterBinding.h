#pragma once
// Hands one registration record to a script environment as a native class at its dotted path;
// a type with a blittable copy also gets its copy class.

#include "platform/script/ScriptEnv.h"
#include "startup/bindings/BlittableCopy.h"
#include "startup/bindings/RegisterInfo.h"

#include <string>

namespace bindings {

script::NativeClassSpec ClassSpecOf(const std::string& path, script::TypeTag tag, const RegisterInfo& info);

template <class T>
bool RegisterBinding(script::ScriptEnv& env, const std::string& path, const RegisterInfo& info) {
    script::NativeClassSpec classSpec = ClassSpecOf(path, script::TypeTagOf<T>(), info);
    if constexpr (BlittableCopy<T>::enabled) {
        if (info.blittableCopy) classSpec.copyFields.assign(BlittableCopy<T>::fields.begin(), BlittableCopy<T>::fields.end());
    }
    return env.RegisterClass(classSpec);
}

// A class that crosses without members (an opaque native object, or an engine object type that
// is not exposed): its instances are table entries of its tag, at `path` for its type object.
template <class T>
bool RegisterOpaque(script::ScriptEnv& env, const std::string& path) {
    script::NativeClassSpec classSpec;
    classSpec.path = path;
    classSpec.tag = script::TypeTagOf<T>();
    return env.RegisterClass(classSpec);
}

}  // namespace bindings
