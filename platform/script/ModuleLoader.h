#pragma once
// Where a script environment finds the text of the modules that `require` asks for.

#include <string>

namespace script {

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    // True when `name` (already resolved, for example "ui/panel.js") can be read.
    virtual bool FileExists(const std::string& name) = 0;
    // The module's source text; `debugPath` receives the path a debugger shows for it
    // (empty: the module's name is used).
    virtual std::string ReadFile(const std::string& name, std::string& debugPath) = 0;
};

}  // namespace script
