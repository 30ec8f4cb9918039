/*
 * Runs the forced update as a chain of callbacks handed to the download manager: the remote check
 * first, then the update of one group or of everything, then the move of the downloaded files. The
 * callbacks have no access to the state machine, so they leave their outcome in stage_ and
 * updateResourcesComplete. OnUpdate polls both and either shows the failure or changes to the next
 * procedure. Every callback is tied to entered_, which lives from OnEnter to OnLeave.
 */
#include "startup/procedures/ProcedureUpdateResources.h"

#include "platform/engine/Log.h"
#include "startup/download/DownloadManager.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"
#include "startup/procedures/StartupFailure.h"

namespace Ridgefell {
namespace {

const std::string kLaunchTsEnvProcedure = "Ridgefell::ProcedureLaunchTsEnv";

// The weak reference is to a small cell that holds the procedure's pointer, not to the procedure
// itself. Once OnLeave drops the cell, lock() gives null and a late callback does nothing.
template <class Method>
std::function<void()> WhileEntered(const std::shared_ptr<ProcedureUpdateResources*>& entered, Method method) {
    return [weak = std::weak_ptr<ProcedureUpdateResources*>(entered), method] {
        if (const auto procedure = weak.lock()) ((*procedure)->*method)();
    };
}

}  // namespace

void ProcedureUpdateResources::OnEnter(framework::ProcedureMachine& owner) {
    ProcedureBase::OnEnter(owner);
    engine::Log::Error("---------------- ProcedureUpdateResources ................");
    entered_ = std::make_shared<ProcedureUpdateResources*>(this);
    const auto manager = DownloadManager::Instance();
    if (!manager) return ShowStartupFailure("there is no download manager for the forced update");
    // A failed version list fails the check; the next update shows the tip (the loading screen's
    // handlers are registered only with the update).
    manager->AddAction(nullptr, nullptr, WhileEntered(entered_, &ProcedureUpdateResources::OnCheckFailure));
    manager->CheckRemoteResources(WhileEntered(entered_, &ProcedureUpdateResources::OnCheckRemoteComplete));
}

void ProcedureUpdateResources::OnCheckFailure() {
    // A failure reported after OnCheckRemoteComplete has set Updating leaves the stage alone, so
    // it cannot be taken for a failed check.
    if (stage_ == Stage::Checking) stage_ = Stage::CheckFailed;
}

void ProcedureUpdateResources::OnCheckRemoteComplete() {
    stage_ = Stage::Updating;
    const auto manager = DownloadManager::Instance();
    const auto resource = GameEntry::Resource();
    // A missing setting counts as a new player. For other players no group is looked up here.
    if (GameEntry::Setting()->GetBool(ProcedureConst::NewUserKey, true)) {
        resourceGroup = resource->GetResourceGroup("base");
        if (!resource->GroupShouldUpdate(resourceGroup)) {
            engine::Log::Error("不需要更新 base");
            // No download starts on this path, so no callback will follow; the flag alone lets the
            // next OnUpdate go on.
            updateResourcesComplete = true;
            return;
        }
        engine::Log::Error("需要更新 base");
    }
    manager->UpdateResources(resourceGroup, WhileEntered(entered_, &ProcedureUpdateResources::OnUpdateComplete),
                             WhileEntered(entered_, &ProcedureUpdateResources::OnUpdateFailure));
    manager->Init();
}

void ProcedureUpdateResources::OnUpdateComplete() {
    GameEntry::Resource()->DownloadTempFileMoveToReadWrite();
    updateResourcesComplete = true;
}

void ProcedureUpdateResources::OnUpdateFailure() {
    engine::Log::Error("强制更新失败");
    EndStartup("the forced resource update failed");
}

void ProcedureUpdateResources::OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds,
                                        float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (stage_ == Stage::CheckFailed) {
        // Leaving CheckFailed first keeps the tip from being shown again if OnUpdate is called
        // once more.
        stage_ = Stage::Failed;
        engine::Log::Error("强制更新失败");
        return ShowStartupFailure("the remote version list could not be downloaded");
    }
    if (updateResourcesComplete) ChangeState(owner, kLaunchTsEnvProcedure);
}

void ProcedureUpdateResources::OnLeave(framework::ProcedureMachine& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    entered_.reset();
}

}  // namespace Ridgefell
