/*
 * Keeps native objects alive in numbered slots while scripts refer to them by packed ids. Add
 * takes a freed slot before it grows the vector, Find and Share check the handle through SlotOf,
 * and Remove empties the slot and puts its index on the free list. RemoveOwnedBy does the same for
 * whatever one environment still has in the table. Type tags are handed out here as well, starting
 * at 1, so 0 can stand for no type.
 */
#include "platform/script/ObjectTable.h"

#include "platform/engine/Log.h"

#include <atomic>
#include <utility>

namespace script {
namespace {

constexpr std::uint32_t kIndexBits = 24;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;

// The index is stored plus one so that no id is 0, the value of an empty handle: index 4 in
// generation 2 gives 0x02000005.
std::uint32_t MakeId(std::uint32_t index, std::uint8_t generation) {
    return (std::uint32_t{generation} << kIndexBits) | (index + 1);
}

}  // namespace

TypeTag NextTypeTag() {
    static std::atomic<TypeTag> next{1};
    return next++;
}

ObjectTable& ObjectTable::Instance() {
    static ObjectTable table;
    return table;
}

NativeHandle ObjectTable::Add(TypeTag tag, std::shared_ptr<void> object, std::uint32_t owner) {
    if (!object) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // Index plus one has to fit in 24 bits, so the last usable index is 16777214.
        if (slots_.size() >= kIndexMask) {
            engine::Log::Error("ObjectTable: too many native objects held by scripts");
            return {};
        }
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    slot.tag = tag;
    slot.owner = owner;
    ++live_;
    return NativeHandle{MakeId(index, slot.generation), tag};
}

const ObjectTable::Slot* ObjectTable::SlotOf(NativeHandle handle) const {
    // Low bits of 0 wrap around to 4294967295 here, which the bounds check then rejects.
    const std::uint32_t index = (handle.id & kIndexMask) - 1;
    if (handle.id == 0 || index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (!slot.object || slot.tag != handle.tag || MakeId(index, slot.generation) != handle.id) return nullptr;
    return &slot;
}

void* ObjectTable::Find(NativeHandle handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->object.get() : nullptr;
}

std::shared_ptr<void> ObjectTable::Share(NativeHandle handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->object : nullptr;
}

void ObjectTable::Remove(NativeHandle handle) {
    if (!SlotOf(handle)) return;
    const std::uint32_t index = (handle.id & kIndexMask) - 1;
    Slot& slot = slots_[index];
    // Release after the slot is cleared: the object's destructor may use the table.
    std::shared_ptr<void> released = std::move(slot.object);
    slot.tag = 0;
    ++slot.generation;
    free_.push_back(index);
    --live_;
}

void ObjectTable::RemoveOwnedBy(std::uint32_t owner) {
    // The size is read again on each pass and `slot` is not touched after Remove, because a
    // destructor run by Remove may add entries and move the vector.
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        if (slot.object && slot.owner == owner) Remove(NativeHandle{MakeId(index, slot.generation), slot.tag});
    }
}

}  // namespace script
