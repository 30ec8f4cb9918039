// The upload and download sequences of SaveFileProcesser. A sequence keeps its state in the
// callbacks of its steps; each step finds the request component afresh.

#include <utility>

#include "persistence/cloud/CurrentStoreClose.h"
#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/cloud/SaveServiceReply.h"
#include "persistence/cloud/SaveTransferFiles.h"
#include "persistence/cloud/TransferOutcome.h"
#include "persistence/core/MagicHeads.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

namespace Files = SaveTransferFiles;

// Copied by value into the callback of each step, so a sequence does not depend on locals of the
// call that began it. The copies report to the same outcome.
struct Transfer {
    WebRequest::Parameters header;
    WebRequest::Parameters form;  // the upload report's fields
    std::string reportUrl;
    SharedOutcome outcome;
};

// The request component, or null after the transfer has failed for want of one.
WebRequest* RequestComponent(const Transfer& transfer) {
    engine::Handle<WebRequest> web = WebRequest::instance();
    if (!web) transfer.outcome->Fail("there is no WebRequest component in the scene");
    return web.get();
}

// Runs `next` with the transfer address of an upload or download request reply.
template <class Next>
auto WithTransferAddress(Transfer transfer, Next next) {
    // The closure owns its copy of the transfer, since the reply may come after the caller has
    // returned. A reply without a usable address ends the transfer here, and `next` is not run.
    return [transfer = std::move(transfer), next = std::move(next)](const std::optional<std::string>& reply) {
        std::string problem;
        std::optional<std::string> address = SaveServiceReply::TransferAddress(reply, problem);
        if (!address) return transfer.outcome->Fail(problem);
        next(transfer, *address);
    };
}

// Last step of an upload. Completion is reported only once the service has accepted the report, so
// a file that was sent but not reported counts as a failed upload.
void SendReport(const Transfer& transfer) {
    WebRequest* web = RequestComponent(transfer);
    if (!web) return;
    web->Post(transfer.reportUrl, transfer.form, transfer.header, [outcome = transfer.outcome](const auto& reply) {
        if (!reply) return outcome->Fail("the upload report was not accepted");
        outcome->Complete();
    });
}

void UploadSaveFile(const Transfer& transfer, const std::string& address, const std::string& data) {
    WebRequest* web = RequestComponent(transfer);
    if (!web) return;
    // The head is put before the file's bytes; ProcessSaveFile looks for the same head on a
    // download and cuts it off again.
    std::vector<std::uint8_t> body(MagicHeads::Sqlite.begin(), MagicHeads::Sqlite.end());
    body.insert(body.end(), data.begin(), data.end());
    web->Put(address, std::move(body), [transfer](const std::optional<std::string>& reply) {
        if (!reply) return transfer.outcome->Fail("the save file could not be sent");
        SendReport(transfer);
    });
}

// The store is closed only while the file is copied and read. The bytes sent come from the copy,
// so the network request does not hold up the store.
void CopyAndUpload(const Transfer& transfer, const std::string& address) {
    std::string problem;
    // No Reopen here: Close has marked the attempt as abandoned, and a callback that still comes
    // reopens the store itself.
    if (!CurrentStoreClose::Close(problem)) return transfer.outcome->Fail(problem);
    const std::string copyPath = Files::PathOf(Files::UploadCopyName);
    std::optional<std::string> data;
    // Read runs only after a successful copy. If either fails, data stays empty and problem holds
    // the reason.
    if (Files::Copy(Files::LegacySavePath(), copyPath, problem)) data = Files::Read(copyPath, problem);
    if (data) UploadSaveFile(transfer, address, *data);
    // The PUT is under way with the bytes read; the store takes its file up again at once.
    CurrentStoreClose::Reopen();
    // Tests data alone, because UploadSaveFile reports its own failures. Coming after Reopen, the
    // failure action finds the reopening already attempted.
    if (!data) transfer.outcome->Fail(problem);
}

// The store has let go of the legacy file: keep it as the backup and put the download in its place.
void ReplaceLegacySave(const Transfer& transfer, const std::string& body) {
    // Set before the files are touched. On success it stays set and the store is not reopened
    // here; only the failure path below undoes both.
    VoPrefs::blockSave = true;
    std::string problem;
    // The order matters: the replacement is tried only once the backup exists, so a failed copy
    // leaves the legacy file untouched.
    if (Files::Copy(Files::LegacySavePath(), Files::PathOf(Files::BackupName), problem) &&
        Files::ReplaceLegacySave(body, problem))
        return transfer.outcome->Complete();
    VoPrefs::blockSave = false;
    CurrentStoreClose::Reopen();
    transfer.outcome->Fail(problem);
}

// The download is checked in full while the store is still open. The legacy file comes into play
// only after the head has matched and the body has proved to be a readable database, so a bad
// download costs the player nothing.
void ProcessSaveFile(const Transfer& transfer, const std::string& data) {
    engine::Log::Error("ProcessSaveFile ............................................");
    const std::string_view head = MagicHeads::Sqlite;
    // A reply shorter than the head cannot match. That also protects the substr below, which
    // throws when its start lies beyond the end of the data.
    const bool headMatches = data.size() >= head.size() && std::string_view(data).substr(0, head.size()) == head;
    std::string problem;
    // Written before the head is judged, so the received bytes are on disk even when they are then
    // rejected.
    if (!Files::Write(Files::PathOf(Files::DownloadName), data, problem)) return transfer.outcome->Fail(problem);
    if (!headMatches) return transfer.outcome->Fail("the downloaded file does not begin with the save head");
    const std::string body = data.substr(head.size());
    const std::string bodyPath = Files::PathOf(Files::DownloadWithoutHeadName);
    // The body has to be written first, because the database check works on the file at that path.
    if (!Files::Write(bodyPath, body, problem) || !Files::IsReadableDatabase(bodyPath, problem))
        return transfer.outcome->Fail(problem);
    // Left until all checks have passed, so that a rejected download does not interrupt the
    // current store.
    if (!CurrentStoreClose::Close(problem)) return transfer.outcome->Fail(problem);
    ReplaceLegacySave(transfer, body);
}

void DownloadSaveFile(const Transfer& transfer, const std::string& address) {
    WebRequest* web = RequestComponent(transfer);
    if (!web) return;
    web->Get(address, [transfer](const std::optional<std::string>& reply) {
        if (!reply) return transfer.outcome->Fail("the save file could not be fetched");
        ProcessSaveFile(transfer, *reply);
    });
}

}  // namespace

void SaveFileProcesser::Upload(const std::string& id, Action complete, Action failure) {
    // The same query fields serve twice: as the form of the final report and, below, as the
    // parameters of the address request.
    Transfer transfer{ServiceHeader(), Query(id), uploadReport,
                      TransferOutcome::Start("Upload", std::move(complete), std::move(failure))};
    WebRequest* web = RequestComponent(transfer);
    // The outcome has already been failed by RequestComponent, so the caller has its answer.
    if (!web) return;
    web->Get(uploadUrl, Query(id), transfer.header, WithTransferAddress(transfer, CopyAndUpload));
}

void SaveFileProcesser::Download(const std::string& id, Action complete, Action failure) {
    // The form and report address stay empty, as a download sends no report when it is done.
    Transfer transfer{ServiceHeader(), {}, {}, TransferOutcome::Start("Download", std::move(complete), std::move(failure))};
    WebRequest* web = RequestComponent(transfer);
    if (!web) return;
    web->Get(downloadUrl, Query(id), transfer.header, WithTransferAddress(transfer, DownloadSaveFile));
}

}  // namespace Ridgefell
