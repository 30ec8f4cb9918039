#pragma once
// The native classes registered with one environment: their JavaScriptCore classes for
// instances and for the static side (constructor, static members), and their descriptions for
// reflection, by type tag.

#include "platform/script/NativeClass.h"
#include "platform/script/RuntimeType.h"

#include <unordered_map>

namespace script {

class NativeClasses {
public:
    NativeClasses() = default;
    NativeClasses(const NativeClasses&) = delete;
    NativeClasses& operator=(const NativeClasses&) = delete;
    ~NativeClasses();

    // Builds the classes and puts the static side at `classSpec.path` below `root`.
    bool Register(JSContextRef ctx, JSObjectRef root, const NativeClassSpec& classSpec);
    // A new script instance carrying `handle`; null when its tag is not registered.
    JSObjectRef MakeInstance(JSContextRef ctx, NativeHandle handle) const;
    // A new script copy of a value type (the caller sets its fields); null when its tag is not
    // registered with copy fields.
    JSObjectRef MakeCopy(JSContextRef ctx, NativeHandle handle) const;
    NativeConstructor ConstructorOf(TypeTag tag) const;
    // Null when the tag is not registered.
    const RuntimeType* Describe(TypeTag tag) const;
    // The class's static side (the object at its path, carrying a handle of id 0 and its tag).
    JSObjectRef TypeObject(TypeTag tag) const;

private:
    struct Entry {
        std::string path;
        NativeConstructor constructor = nullptr;
        JSClassRef instanceClass = nullptr;
        JSClassRef staticClass = nullptr;
        JSClassRef copyClass = nullptr;
        JSObjectRef statics = nullptr;  // reachable from the native root, which the environment keeps
        RuntimeType description;
    };
    std::unordered_map<TypeTag, Entry> entries_;
};

}  // namespace script
