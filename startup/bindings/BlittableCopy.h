#pragma once
// Value types with a fast blittable copy cross into scripts without a table entry: the script
// object is an instance of the type's copy class (NativeClasses::MakeCopy), its handle carries
// kBlittableCopyId, and the `fields` are the object's own number properties, read and written
// as plain properties. Only the three-component vector has one.

#include "platform/engine/math/Vector3.h"
#include "platform/script/NativeHandle.h"

#include <JavaScriptCore/JavaScript.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace bindings {

// Never a table id: table ids always have a non-zero slot part (the low 24 bits).
inline constexpr std::uint32_t kBlittableCopyId = 1u << 24;

inline bool IsBlittableCopy(script::NativeHandle handle) { return handle.id == kBlittableCopyId; }

template <class T>
struct BlittableCopy {
    static constexpr bool enabled = false;
};

template <>
struct BlittableCopy<engine::Vector3> {
    static constexpr bool enabled = true;
    static constexpr std::array<std::string_view, 3> fields{"x", "y", "z"};
    static void Write(JSContextRef ctx, JSObjectRef object, const engine::Vector3& value);
    static engine::Vector3 Read(JSContextRef ctx, JSObjectRef object);
};

}  // namespace bindings
