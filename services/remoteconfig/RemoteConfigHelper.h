#pragma once
// The remote-configuration keys and the remote resource version read when the first fetch
// ends. Static; main thread.

#include <string>

namespace Demo1::Runtime {

class RemoteConfigHelper {
public:
    RemoteConfigHelper() = delete;

    // Set by the remote-configuration facade when its first fetch ends; 0 until then.
    static inline int RemoteResourceVersion = 0;

    // "ResourceKey_" + the application version with every "." replaced by "z".
    static std::string GetResourceJsonKey();
    // "RulesKey_{version with z}_{resourceVersion}".
    static std::string GetRulesJsonKey(int resourceVersion);
    static std::string GetFilterKey();
    static std::string GetTDSDKEnableKey();
};

}  // namespace Demo1::Runtime
