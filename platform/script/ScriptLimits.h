#pragma once
// The bounds of one script environment, set when it is created (ScriptEnv::SetDefaultLimits).

#include <cstddef>

namespace script {

struct ScriptLimits {
    // Wall-clock seconds that one call from native code into the scripts may take, promise
    // jobs included.
    double callSeconds = 5.0;
    // Bytes of the script heap (objects and the memory they own).
    std::size_t heapBytes = std::size_t{1} << 30;
};

}  // namespace script
