#pragma once
// What a script object of a native type carries: a table id and the type's tag, never an
// address. The pair travels in the object's private slot as one packed number.

#include <atomic>
#include <cstdint>

namespace script {

using TypeTag = std::uint32_t;

struct NativeHandle {
    std::uint32_t id = 0;
    TypeTag tag = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const NativeHandle&) const = default;
};

static_assert(sizeof(void*) == sizeof(std::uint64_t), "handles are packed into a 64-bit private slot");

inline void* PackHandle(NativeHandle handle) {
    const std::uint64_t bits = (std::uint64_t{handle.tag} << 32) | handle.id;
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits));
}

inline NativeHandle UnpackHandle(const void* packed) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(packed));
    return NativeHandle{static_cast<std::uint32_t>(bits), static_cast<TypeTag>(bits >> 32)};
}

TypeTag NextTypeTag();

// One tag per native type for the whole process.
template <class T>
TypeTag TypeTagOf() {
    static const TypeTag tag = NextTypeTag();
    return tag;
}

}  // namespace script
