#pragma once
// The module loader of the script environment: every module name yields the one script
// bundle, except the runtime's own modules (below "ridgefell-runtime/"), which are built-in
// text resources: a runtime module that has no such resource does not exist. Debuggers map
// every module to the configured debug folder.

#include <string>

#include "platform/script/ModuleLoader.h"

namespace Ridgefell {

class TsLoader : public script::ModuleLoader {
public:
    TsLoader(std::string debugPath, std::string bundle);

    // True for every name outside the runtime's prefix (whatever the scripts ask for is the
    // bundle); below it, only for the built-in text resources.
    bool FileExists(const std::string& path) override;
    std::string ReadFile(const std::string& path, std::string& debugPath) override;

private:
    const std::string bundle;
    const std::string debugPath;
};

}  // namespace Ridgefell
