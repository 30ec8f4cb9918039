#pragma once
// What script values held by native code know of their environment: its context while it
// lives, its index, and whether it was disposed. Shared by the environment and every value.

#include <JavaScriptCore/JavaScript.h>

#include <cstdint>

namespace script {

struct EnvironmentToken {
    JSGlobalContextRef context = nullptr;
    std::uint32_t index = 0;
    bool disposed = false;
};

}  // namespace script
