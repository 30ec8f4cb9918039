#pragma once
// The resource check after the base archive: checks the local resources, reads the resource
// version that the remote configuration announces and, when it differs from the local version
// list's, asks the version-check address for a version record. A record whose version list is
// not the installed one makes a forced update (ProcedureUpdateResources); every other outcome
// (no remote value, no local list, equal versions, a failed request, an unreadable record) goes
// on to the script launch with what is installed. The record is handed to the download manager.
//
// The remote value is read through the remote-configuration facade (AppServer), whose bounded
// wait answers it in any case; an answer after the procedure has left is dropped. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "startup/procedures/ProcedureBase.h"
#include "startup/procedures/WebRequestEvents.h"

namespace Ridgefell {

class ProcedureInitResources : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

    void OnEnter(framework::ProcedureMachine& owner) override;
    void OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(framework::ProcedureMachine& owner, bool isShutdown) override;

private:
    void OnResourceConfig(const std::string& key, const std::string& value);
    void OnCheckResourceConfigComplete(const std::string& address);
    void OnVersionInfoReceived(const std::vector<std::uint8_t>& bytes);
    void OnVersionInfoFailed(const std::string& errorMessage);

    bool needUpdateVersion = false;
    bool checkVersionComplete = false;
    // Held while the remote value is awaited; the answer keeps only a weak reference.
    std::shared_ptr<ProcedureInitResources*> awaiting_;
    WebRequestEvents webRequests_{this};
};

}  // namespace Ridgefell
