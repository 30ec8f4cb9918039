#pragma once
// The last start-up procedure: loads the script bundle, creates the script environment with
// the bundle's module loader, registers the callback shapes and the module support, runs the
// start chunk, and from then on ticks the environment every frame. It never hands over; when
// the procedures shut down it raises the scripts' teardown event and disposes the environment;
// a bundle load still pending then is withdrawn, so nothing is created after shutdown.
// Scripts that cannot start (no configuration, a bundle that does not load, a start chunk that
// throws) or that a limit stopped end the run as failed (Application::Fail, the cause logged).

#include <memory>
#include <string>

#include "platform/framework/event/UserData.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "startup/procedures/ProcedureBase.h"
#include "startup/scripthost/TsEnvConfig.h"
#include "startup/scripthost/TsLoader.h"

namespace script {
class ScriptEnv;
}

namespace Ridgefell {

class ProcedureLaunchTsEnv : public ProcedureBase {
public:
    ProcedureLaunchTsEnv();
    ~ProcedureLaunchTsEnv() override;

    bool UseNativeDialog() const override { return true; }

    void OnEnter(framework::ProcedureMachine& owner) override;
    void OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(framework::ProcedureMachine& owner, bool isShutdown) override;

    // Creates and starts the environment: at once, or in the editor with script debugging on,
    // once a debugger has attached to the configured port.
    void LaunchEnv(std::shared_ptr<TsLoader> loader);

    // The environment; null before it is created and after teardown.
    script::ScriptEnv* Env() const { return env.get(); }

private:
    void OnLoadTsSuccess(const std::string& assetName, const framework::Asset& asset, float duration,
                         const framework::UserData& userData);
    void OnLoadTsFailure(const std::string& assetName, framework::LoadResourceStatus status,
                         const std::string& errorMessage, const framework::UserData& userData);
    void StartScripts();

    std::shared_ptr<const TsEnvConfig> _EnvConfig;
    const std::string _ConfigPath = "Env/TsEnvConfig";
    framework::LoadAssetCallbacks _Callbacks;
    std::unique_ptr<script::ScriptEnv> env;
    framework::ProcedureMachine* procedureOwner = nullptr;
    // Held from enter to leave; the load callbacks keep only a weak reference, so a load that
    // ends after leave (or after this procedure is gone) does nothing.
    std::shared_ptr<ProcedureLaunchTsEnv*> pendingLoad_;
};

}  // namespace Ridgefell
