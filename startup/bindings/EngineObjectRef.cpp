/*
 * Enters engine objects in the script object table as weak references and finds those entries
 * again, using a record of the tags they were added under.
 */
#include "startup/bindings/EngineObjectRef.h"

#include "platform/script/ObjectTable.h"

#include <unordered_set>

namespace bindings {
namespace {

// The tags under which engine objects were put in the table.
std::unordered_set<script::TypeTag>& EngineObjectTags() {
    static std::unordered_set<script::TypeTag> tags;
    return tags;
}

}  // namespace

const EngineObjectRef* EngineObjectEntry(script::NativeHandle handle) {
    // Other tags stand for entries of other types, which must not be read as EngineObjectRef.
    if (!EngineObjectTags().count(handle.tag)) return nullptr;
    return script::ObjectTable::Instance().Get<EngineObjectRef>(handle);
}

script::NativeHandle AddEngineObject(script::TypeTag tag, const engine::Object& object, std::uint32_t owner) {
    EngineObjectTags().insert(tag);
    auto entry = std::make_shared<EngineObjectRef>();
    // shared_from_this throws std::bad_weak_ptr unless a shared pointer already owns the object.
    entry->object = std::const_pointer_cast<engine::Object>(object.shared_from_this());
    return script::ObjectTable::Instance().Add(tag, std::move(entry), owner);
}

}  // namespace bindings
