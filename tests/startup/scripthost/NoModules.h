#pragma once
// A module loader that knows no modules, for environments that only evaluate code.

#include <string>

#include "platform/script/ModuleLoader.h"

namespace scripthost_testing {

struct NoModules : script::ModuleLoader {
    bool FileExists(const std::string&) override { return false; }
    std::string ReadFile(const std::string&, std::string&) override { return {}; }
};

}  // namespace scripthost_testing
