#pragma once
// The native objects that scripts hold, by handle. A handle finds its object only while the
// entry lives and only under the tag it was added with; a reused slot gets a new generation,
// so an old handle never reaches a newer object. Main thread only.

#include "platform/script/NativeHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace script {

class ObjectTable {
public:
    static ObjectTable& Instance();

    // `owner` is the index of the environment the object was handed to.
    NativeHandle Add(TypeTag tag, std::shared_ptr<void> object, std::uint32_t owner);
    // The object, or null when the handle is stale or carries another tag.
    void* Find(NativeHandle handle) const;
    template <class T>
    T* Get(NativeHandle handle) const { return static_cast<T*>(Find(handle)); }
    std::shared_ptr<void> Share(NativeHandle handle) const;
    void Remove(NativeHandle handle);
    void RemoveOwnedBy(std::uint32_t owner);
    std::size_t Count() const { return live_; }

private:
    struct Slot {
        std::shared_ptr<void> object;
        TypeTag tag = 0;
        std::uint32_t owner = 0;
        std::uint8_t generation = 0;
    };
    const Slot* SlotOf(NativeHandle handle) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace script
