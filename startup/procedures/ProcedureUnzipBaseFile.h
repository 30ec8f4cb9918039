#pragma once
// The first procedure after the launch: unpacks the base archive that ships in the application
// package ("base<tag>.zip" under its asset-pack folder) into the read-write folder, once per
// internal game version; otherwise moves a background download finished in an earlier run into
// place. Then hands over to the resource check.
//
// The archive is read through the web-request component (a local package address); a failed
// read is tried again at once, up to kBaseArchiveAttempts reads. It is unpacked into a staging
// folder first and moved into place only when the whole archive unpacked, so a damaged archive
// leaves the installed packs and the stored version as they were. Both failures show the loading
// screen's failure tip and end the run (StartupFailure.h). Main thread.

#include <string>
#include <vector>

#include "startup/procedures/ProcedureBase.h"
#include "startup/procedures/WebRequestEvents.h"

namespace Ridgefell {

class ProcedureUnzipBaseFile : public ProcedureBase {
public:
    static constexpr int kBaseArchiveAttempts = 3;
    // Below the read-write folder, where the archive is unpacked before it is moved into place.
    static constexpr const char* kStagingFolderName = "BaseUnzip";

    bool UseNativeDialog() const override { return true; }

    void OnEnter(framework::ProcedureMachine& owner) override;
    void OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(framework::ProcedureMachine& owner, bool isShutdown) override;

private:
    void RequestBaseArchive();
    void OnArchiveReceived(const std::vector<std::uint8_t>& bytes);
    void OnArchiveFailed(const std::string& errorMessage);

    bool unZipComlete = false;
    int attempts_ = 0;
    int internalGameVersion_ = 0;
    WebRequestEvents webRequests_{this};
};

}  // namespace Ridgefell
