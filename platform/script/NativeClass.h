#pragma once
// Describes a native type to a script environment, as the generated bindings do: a namespace
// path, a constructor, static and instance methods and properties, each a JavaScriptCore
// callback. Instances carry a NativeHandle in their private slot; the callbacks find their
// native object with NativeSelf<T>(thisObject).

#include "platform/script/NativeHandle.h"
#include "platform/script/ObjectTable.h"

#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <vector>

namespace script {

struct NativeFunction {
    std::string name;
    JSObjectCallAsFunctionCallback callback = nullptr;
};

// A property without setter is read-only. A data member is a property marked as a field, with
// the tag of its declared type when known (RuntimeType.h).
struct NativeProperty {
    std::string name;
    JSObjectGetPropertyCallback getter = nullptr;
    JSObjectSetPropertyCallback setter = nullptr;
    bool field = false;
    TypeTag declaredType = 0;
};

// Answers the new object's handle (see ScriptEnv::Adopt); a failure raises through
// `exception` and answers a null handle.
using NativeConstructor = NativeHandle (*)(JSContextRef ctx, size_t argc, const JSValueRef argv[],
                                           JSValueRef* exception);

struct NativeClassSpec {
    std::string path;  // dotted namespace path, for example "Ridgefell.VoPrefs"
    TypeTag tag = 0;   // TypeTagOf<T>() of the native type
    NativeConstructor constructor = nullptr;
    std::vector<NativeFunction> methods;
    std::vector<NativeFunction> staticMethods;
    std::vector<NativeProperty> properties;
    std::vector<NativeProperty> staticProperties;
    // A value type copied into scripts (NativeClasses::MakeCopy): the fields that its copies hold
    // as their own data properties, so that their `properties` entries serve table instances only.
    std::vector<std::string> copyFields;
};

inline NativeHandle HandleOf(JSObjectRef object) { return object ? UnpackHandle(JSObjectGetPrivate(object)) : NativeHandle{}; }

// The native object behind a script instance of T; null for any other value.
template <class T>
T* NativeSelf(JSObjectRef self) {
    const NativeHandle handle = HandleOf(self);
    return handle.tag == TypeTagOf<T>() ? ObjectTable::Instance().Get<T>(handle) : nullptr;
}

}  // namespace script
