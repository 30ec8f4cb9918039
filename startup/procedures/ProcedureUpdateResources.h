#pragma once
// The forced resource update: downloads the remote version list through the download manager,
// re-checks the resources and updates the group "base" for a new player (nothing when that
// group is complete), all resources otherwise, with the loading screen showing the progress.
// The downloaded files are moved into place before the script launch follows.
//
// A failed version-list download or a resource that fails after the updater's retries shows
// the loading screen's failure tip and ends the run (StartupFailure.h); the installed packs are
// replaced only by downloads that passed the updater's checks. Main thread.

#include <memory>

#include "platform/framework/resource/ResourceRecord.h"
#include "startup/procedures/ProcedureBase.h"

namespace Ridgefell {

class ProcedureUpdateResources : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

    void OnEnter(framework::ProcedureMachine& owner) override;
    void OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(framework::ProcedureMachine& owner, bool isShutdown) override;

private:
    void OnCheckFailure();
    void OnCheckRemoteComplete();
    void OnUpdateComplete();
    void OnUpdateFailure();

    enum class Stage { Checking, CheckFailed, Failed, Updating };
    Stage stage_ = Stage::Checking;
    bool updateResourcesComplete = false;
    std::shared_ptr<framework::ResourceGroup> resourceGroup;
    // Held from enter to leave; the download manager's callbacks keep a weak reference.
    std::shared_ptr<ProcedureUpdateResources*> entered_;
};

}  // namespace Ridgefell
