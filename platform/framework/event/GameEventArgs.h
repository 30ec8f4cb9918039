#pragma once
// Base of the events of the framework's event bus. Each event type has a fixed id, taken from
// its name, by which handlers subscribe.

#include <cstdint>
#include <string_view>

namespace framework {

// A stable id for an event name (32-bit FNV-1a, kept to positive ints).
constexpr int EventIdOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash & 0x7fffffffu);
}

class GameEventArgs {
public:
    virtual ~GameEventArgs() = default;
    virtual int Id() const = 0;
};

}  // namespace framework
