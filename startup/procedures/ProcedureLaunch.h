#pragma once
// The entrance procedure: assigns the player's A/B tag, applies the developer debug file,
// starts the social-network and design-event analytics SDKs, opens the preference store,
// starts player segmentation and logs the first analytics event; its first update hands over
// to the base-archive procedure, or in editor resource mode straight to the script launch.

#include <optional>
#include <string>

#include "startup/procedures/ProcedureBase.h"

namespace Ridgefell {

class ProcedureLaunch : public ProcedureBase {
public:
    // The debug configuration file, read from JSON by member name; a missing (or null) member
    // has no value.
    struct DebugConfigFile {
        std::optional<std::string> password;
        std::optional<std::string> language;
        std::optional<std::string> debug;
        std::optional<std::string> testAdId;
        std::optional<std::string> country_code;
    };

    ProcedureLaunch();

    bool UseNativeDialog() const override { return true; }

    void OnEnter(framework::ProcedureMachine& owner) override;
    void OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy(framework::ProcedureMachine& owner) override;

private:
    void InitABTag();
    void ClearABTag();
    void InitDebug();
    void InitSDK();

    std::string debugConfigFileName = "debug_config.txt";
    std::string debugPassword;
};

}  // namespace Ridgefell
