/*
 * Gives each kind of file its size bound and holds the single set of limits that readers share.
 */
#include "platform/io/InputLimits.h"

namespace engine {

std::uint64_t InputLimits::FileBytes(FileKind kind) const {
    switch (kind) {
        case FileKind::Config: return configFileBytes;
        case FileKind::Asset: return assetFileBytes;
        case FileKind::Save: return saveFileBytes;
        case FileKind::Table: return tableFileBytes;
        case FileKind::Resource: return resourceFileBytes;
    }
    // Reached only by a value outside the enum.
    return configFileBytes;
}

InputLimits& InputLimits::Current() {
    // Built with the defaults at the first call.
    static InputLimits limits;
    return limits;
}

}  // namespace engine
