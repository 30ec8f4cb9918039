#pragma once
// CommonJS modules for one environment: `require(name)` resolves relative names ("./x",
// "../x") against the calling module, finds the text through the ModuleLoader (trying the
// name, then the name with ".js"), runs it once with `exports`, `require`, `module`,
// `__filename` and `__dirname`, and caches its module object by resolved name. The runtime's
// own modules live under kRuntimeModulePrefix; "native" is short for its native-types module.
// Every name is normalised: one whose ".." climbs above its root, or that the loader does not
// have, raises "Cannot find module '<name>'".

#include "platform/script/ModuleLoader.h"
#include "platform/script/ScriptValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

inline constexpr std::string_view kRuntimeModulePrefix = "ridgefell-runtime/";
inline constexpr std::string_view kNativeModule = "ridgefell-runtime/native";
inline constexpr std::string_view kNativeModuleShortName = "native";

class ModuleSystem {
public:
    ModuleSystem(std::shared_ptr<const EnvironmentToken> env, std::shared_ptr<ModuleLoader> loader,
                 ScriptValue nativeRoot);
    ModuleSystem(const ModuleSystem&) = delete;
    ModuleSystem& operator=(const ModuleSystem&) = delete;
    ~ModuleSystem();

    // Puts a top-level `require` on the global object.
    void Install();
    JSValueRef Require(std::uint32_t caller, const std::string& name, JSValueRef* exception);
    std::size_t CachedCount() const { return byId_.size(); }

private:
    struct Module {
        std::string id;
        ScriptValue object;  // the `module` object; its `exports` is the answer
    };
    // Empty when nothing fits.
    std::string Resolve(const std::string& callerId, const std::string& name) const;
    JSObjectRef MakeRequire(std::uint32_t moduleIndex) const;
    JSValueRef Load(const std::string& id, JSValueRef* exception);

    std::shared_ptr<const EnvironmentToken> env_;
    std::shared_ptr<ModuleLoader> loader_;
    ScriptValue nativeRoot_;
    std::vector<Module> modules_;  // [0] is the top level
    std::unordered_map<std::string, std::uint32_t> byId_;
    JSClassRef requireClass_ = nullptr;
};

}  // namespace script
