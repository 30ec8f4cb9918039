#pragma once
// Scene objects, components and transforms belong to their scenes. A script value of one holds,
// in its table entry, only a weak reference, as every holder outside the scenes does: it never
// keeps a destroyed object usable, and a member called on one raises DestroyedObjectError.

#include "platform/engine/Object.h"
#include "platform/script/NativeHandle.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace bindings {

template <class T>
inline constexpr bool IsEngineObject = std::is_base_of_v<engine::Object, T>;

struct EngineObjectRef {
    std::weak_ptr<engine::Object> object;
};

class DestroyedObjectError : public std::runtime_error {
public:
    DestroyedObjectError() : std::runtime_error("the engine object behind this value was destroyed") {}
};

// The table entry behind `handle` when it is an engine object's (destroyed or not); else null.
const EngineObjectRef* EngineObjectEntry(script::NativeHandle handle);
// Puts a weak reference to `object` in the table under `tag`.
script::NativeHandle AddEngineObject(script::TypeTag tag, const engine::Object& object, std::uint32_t owner);

// The live object behind an engine object's handle, kept alive by the answer.
template <class T>
std::shared_ptr<T> LockEngineObject(script::NativeHandle handle) {
    const EngineObjectRef* entry = EngineObjectEntry(handle);
    std::shared_ptr<engine::Object> object = entry ? entry->object.lock() : nullptr;
    if (!object || object->IsDestroyed()) throw DestroyedObjectError();
    return std::dynamic_pointer_cast<T>(std::move(object));
}

}  // namespace bindings
