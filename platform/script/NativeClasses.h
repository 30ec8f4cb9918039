#pragma once
// The native classes registered with one environment: their JavaScriptCore classes for
// instances and for the static side (constructor, static members), by type tag.

#include "platform/script/NativeClass.h"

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

private:
    struct Entry {
        std::string path;
        NativeConstructor constructor = nullptr;
        JSClassRef instanceClass = nullptr;
        JSClassRef staticClass = nullptr;
        JSClassRef copyClass = nullptr;
    };
    std::unordered_map<TypeTag, Entry> entries_;
};

}  // namespace script
