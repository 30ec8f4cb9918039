#pragma once
// The script environment's configuration asset, a built-in resource: where the script bundle
// is, the code that starts the scripts, and the debugger settings.

#include <memory>
#include <string>

class TsEnvConfig {
public:
    std::string assetBundlePath;             // asset name of the script bundle (a text asset)
    std::string chunk = "require('bundle')";  // evaluated to start the scripts
    std::string debugDirectory;               // folder under the data folder that a debugger maps modules to
    int debuggerPort = 8080;
    bool debugScript = false;                 // wait for a debugger; honoured only in the editor

    // The asset at that built-in resource path; null (logged) when it is missing or a field
    // has the wrong kind.
    static std::shared_ptr<TsEnvConfig> LoadBuiltin(const std::string& path);
};
