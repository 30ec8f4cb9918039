/*
 * Brings the scripts up and keeps them running. Entering reads the configuration and requests the
 * bundle; the success callback wraps the bundle's text in a loader and hands it to LaunchEnv,
 * which creates the environment and, at once or after a debugger attaches, goes on to
 * StartScripts. Updates then tick the environment until leaving tears it down. The configuration
 * has to be read first, because the bundle path, the debug folder, the port and the start chunk
 * all come from it.
 */
#include "startup/scripthost/ProcedureLaunchTsEnv.h"

#include <exception>
#include <fmt/format.h>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "startup/download/DownloadManager.h"
#include "startup/entry/GameEntry.h"
#include "startup/scripthost/ApplicationEvent.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"

namespace Ridgefell {
namespace {

// Without its scripts the game cannot go on: the run ends as failed (the cause is logged).
void ScriptsCannotStart(const std::string& reason) {
    engine::Application::Fail("the scripts cannot start: " + reason);
}

}  // namespace

// Defined here and not in the header, where ScriptEnv is only forward-declared: the unique_ptr
// member needs the complete type to destroy it.
ProcedureLaunchTsEnv::ProcedureLaunchTsEnv() = default;
ProcedureLaunchTsEnv::~ProcedureLaunchTsEnv() = default;

void ProcedureLaunchTsEnv::OnEnter(framework::ProcedureMachine& owner) {
    ProcedureBase::OnEnter(owner);
    engine::Log::Error("---------------- ProcedureLaunchTsEnv ................");
    procedureOwner = &owner;
    // The callbacks reach this procedure only while the load is pending: leaving withdraws it.
    pendingLoad_ = std::make_shared<ProcedureLaunchTsEnv*>(this);
    // The lambdas capture this weak copy. Capturing the shared pointer would let any surviving
    // copy of the callbacks keep the token alive, and resetting it on leave would then withdraw
    // nothing.
    const std::weak_ptr<ProcedureLaunchTsEnv*> load = pendingLoad_;
    _Callbacks.LoadAssetSuccessCallback = [load](const std::string& assetName, const framework::Asset& asset,
                                                 float duration, const framework::UserData& userData) {
        if (const auto procedure = load.lock()) (*procedure)->OnLoadTsSuccess(assetName, asset, duration, userData);
    };
    _Callbacks.LoadAssetFailureCallback = [load](const std::string& assetName, framework::LoadResourceStatus status,
                                                 const std::string& errorMessage, const framework::UserData& userData) {
        if (const auto procedure = load.lock()) (*procedure)->OnLoadTsFailure(assetName, status, errorMessage, userData);
    };
    // Kept as a member because later steps still need it: the debug folder when the bundle
    // arrives, the chunk when the scripts start.
    _EnvConfig = TsEnvConfig::LoadBuiltin(_ConfigPath);
    if (!_EnvConfig) return ScriptsCannotStart("no script environment configuration at '" + _ConfigPath + "'");
    if (!GameEntry::Resource()) {
        engine::Log::Error("The resource component is missing; the script bundle cannot be loaded.");
        return ScriptsCannotStart("no resource component");
    }
    // This procedure's address travels along as user data, and both result handlers drop a result
    // that does not carry it.
    GameEntry::Resource()->LoadAsset(_EnvConfig->assetBundlePath, "TextAsset", _Callbacks,
                                     framework::UserData::Of(this));
    // Outside editor resource mode the remaining resources download in the background (nothing
    // without this run's version record); the next launch moves them into place.
    if (GameEntry::Base() && GameEntry::Base()->EditorResourceMode()) return;
    // The callback captures nothing and looks the manager up again, so it does not depend on a
    // manager that may be gone when the check ends.
    if (const auto manager = DownloadManager::Instance())
        manager->CheckRemoteResources([] {
            if (const auto current = DownloadManager::Instance()) current->UpdateResources(nullptr, nullptr, nullptr);
        });
}

void ProcedureLaunchTsEnv::OnLoadTsSuccess(const std::string& assetName, const framework::Asset& asset, float,
                                           const framework::UserData& userData) {
    if (!userData.Is(this)) return;
    // A missing field and one that is not a string are both caught here, so the conversion below
    // cannot throw a type error.
    const auto text = asset->fields.find("text");
    if (text == asset->fields.end() || !text->is_string()) {
        engine::Log::Error("The script bundle '" + assetName + "' is not a text asset; the scripts cannot start.");
        return ScriptsCannotStart("the script bundle '" + assetName + "' is not a text asset");
    }
    LaunchEnv(std::make_shared<TsLoader>(_EnvConfig->debugDirectory, text->get<std::string>()));
}

// The loader's message and status go to the log; the reason that ends the run names only the
// asset.
void ProcedureLaunchTsEnv::OnLoadTsFailure(const std::string& assetName, framework::LoadResourceStatus status,
                                           const std::string& errorMessage, const framework::UserData& userData) {
    if (!userData.Is(this)) return;
    engine::Log::Error(
        fmt::format("加载Ts失败:{0} LoadResourceStatus:{1}", errorMessage, framework::LoadResourceStatusName(status)));
    ScriptsCannotStart("the script bundle '" + assetName + "' did not load");
}

void ProcedureLaunchTsEnv::LaunchEnv(std::shared_ptr<TsLoader> loader) {
    if (!_EnvConfig) return;
    // Both conditions are needed: with debugScript set but outside the editor, the scripts start
    // at once and the configured port is not used.
    if (_EnvConfig->debugScript && engine::Application::isEditor()) {
        try {
            engine::Log::Warning("---------------- 等待连接调试 ................");
            env = std::make_unique<script::ScriptEnv>(std::move(loader), _EnvConfig->debuggerPort);
            // This callback can run after LaunchEnv has returned, when the outer handler no longer
            // covers it, so it catches exceptions itself.
            env->WaitDebugger([this] {
                try {
                    StartScripts();
                } catch (const std::exception& error) {
                    engine::Log::Error(std::string("debug start of the scripts failed: ") + error.what());
                }
            });
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("debug start of the scripts failed: ") + error.what());
        }
        // The start is left to the debugger callback. Falling through would replace the waiting
        // environment with a second one and run the chunk immediately.
        return;
    }
    env = std::make_unique<script::ScriptEnv>(std::move(loader), -1);
    StartScripts();
}

// Needs both the environment and the configuration. The order matters: the fault handler comes
// first so that it already covers the chunk, and the callback shapes and module support must be in
// place before script code can use them. The default chunk, require('bundle'), already asks for a
// module.
void ProcedureLaunchTsEnv::StartScripts() {
    // Scripts stopped by a limit have left the game in an unknown state: the run ends, with the
    // normal teardown (the teardown event, the environment's disposal).
    env->SetFaultHandler([](const std::string& reason) { engine::Application::Fail("scripts stopped: " + reason); });
    StaticWrap::AutoStaticCodeUsing::AutoUsing(*env);
    env->AddModuleSupport();
    // An empty result counts as a failed start and ends the run.
    if (env->Eval(_EnvConfig->chunk, "chunk").IsEmpty()) ScriptsCannotStart("the start chunk failed");
}

// There is no environment while the bundle is loading. While a debugger is awaited there is one,
// so it is ticked before StartScripts has run.
void ProcedureLaunchTsEnv::OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (env) env->Tick();
}

// Tears down in a fixed order: the token goes first, so a late load result finds nothing to call;
// the teardown event is raised while the environment still exists, so that scripts can react to
// it; only then is the environment disposed and released. Leaving before the bundle arrived is
// fine, as the environment is then null.
void ProcedureLaunchTsEnv::OnLeave(framework::ProcedureMachine& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    pendingLoad_.reset();
    _Callbacks = {};
    ApplicationEvent::Call_OnDisposeTsEnv();
    if (env) env->Dispose();
    env.reset();
    engine::Log::Error("---------------- TS Env Destroy ................");
}

}  // namespace Ridgefell
