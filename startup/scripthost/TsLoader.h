#pragma once
// The module loader of the script environment: every module name yields the one script
// bundle, except the runtime's own modules (below "ridgefell-runtime/"), which are built-in
// text resources. Debuggers map every module to the configured debug folder.

#include <string>

#include "platform/script/ModuleLoader.h"

namespace Ridgefell {

class TsLoader : public script::ModuleLoader {
public:
    TsLoader(std::string debugPath, std::string bundle);

    // Always true: whatever the scripts ask for is the bundle.
    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;

private:
    const std::string bundle;
    const std::string debugPath;
};

}  // namespace Ridgefell
