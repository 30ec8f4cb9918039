/*
 * Installs the base archive shipped inside the application package, once for each change of the
 * internal game version. The version stored in the settings decides: if it differs, the archive is
 * requested, unpacked into a staging folder, moved into the read-write folder, and only then is
 * the new version stored. If it matches, a finished background download is moved into place
 * instead, where there is one. Success sets unZipComlete, which OnUpdate waits for; a failure is
 * shown and leaves it unset, so the start-up does not go on.
 */
#include "startup/procedures/ProcedureUnzipBaseFile.h"

#include <filesystem>
#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/ByteLengthText.h"
#include "platform/framework/resource/FileMoves.h"
#include "platform/framework/resource/ResourceManager.h"
#include "startup/download/LoadingProgress.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"
#include "startup/procedures/StartupFailure.h"
#include "startup/zip/ZipHandles.h"
#include "startup/zip/ZipUtility.h"

namespace fs = std::filesystem;

namespace Ridgefell {
namespace {

const std::string kInitResourcesProcedure = "Ridgefell::ProcedureInitResources";

// The archive's unpacked length by its entries' declared sizes; 0 when it cannot be read (the
// unpack then reports the damage).
std::int64_t UnpackedLength(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the source only borrows the bytes, which must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_error_fini(&error);
    if (!source) return 0;
    const zip_handles::Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    // zip_open_from_source takes over the source only on success, so after a failure it must be
    // freed here.
    if (!archive) {
        zip_source_free(source);
        return 0;
    }
    std::int64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        // Entries without a known size are left out, so the total can be lower than what is really
        // unpacked.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            total += static_cast<std::int64_t>(stat.size);
    }
    return total;
}

// Prints the unpacked bytes against the archive's unpacked length, every tenth of the way and
// at the end.
class UnpackProgress : public ZipUtility::UnzipCallback {
public:
    explicit UnpackProgress(std::int64_t unpackedLength) : total_(unpackedLength) {}

    void OnPostUnzip(const ZipEntry& entry) override {
        done_ += static_cast<std::int64_t>(entry.Size);
        // With 2000 bytes in total and 500 done this is 500 * 10 / 2000 = 2, so an entry that
        // jumps from 0 to 2 tenths prints one line. An unknown total counts as complete, which
        // prints once at the first entry and not again.
        const int tenth = total_ > 0 ? static_cast<int>(done_ * 10 / total_) : 10;
        if (tenth > printedTenth_) Print(), printedTenth_ = tenth;
    }
    void OnFinished(bool result) override {
        // Covers a successful unpack that never reached the last tenth, such as an archive without
        // entries.
        if (result && printedTenth_ < 10) Print();
    }

private:
    void Print() const {
        PrintLoadingProgress("unpack", total_ > 0 ? static_cast<float>(done_) / static_cast<float>(total_) : 1.0f,
                             framework::ByteLengthText(done_) + "/" + framework::ByteLengthText(total_));
    }

    std::int64_t total_;
    std::int64_t done_ = 0;
    int printedTenth_ = 0;
};

}  // namespace

void ProcedureUnzipBaseFile::OnEnter(framework::ProcedureMachine& owner) {
    ProcedureBase::OnEnter(owner);
    engine::Log::Error("---------------- ProcedureUnzipBaseFile ................");
    webRequests_.Subscribe(
        [this](const framework::WebRequestSuccessEventArgs& args) { OnArchiveReceived(args.WebResponseBytes); },
        [this](const framework::WebRequestFailureEventArgs& args) { OnArchiveFailed(args.ErrorMessage); });

    // InitBuildInfo has to come before the test below, which needs the build information; the web
    // handlers rely on that test and use the components unchecked.
    const auto builtinData = GameEntry::BuiltinData();
    if (builtinData) builtinData->InitBuildInfo();
    const auto setting = GameEntry::Setting();
    const auto resource = GameEntry::Resource();
    if (!builtinData || !builtinData->BuildInfo() || !setting || !resource)
        return ShowStartupFailure("the build information, the settings or the resource component is missing");
    internalGameVersion_ = builtinData->BuildInfo()->InternalGameVersion;

    // Any difference triggers the unpack, a lower version too. The default 0 makes a first start
    // unpack, provided the internal version is not 0.
    if (setting->GetInt(ProcedureConst::UnzipedBaseVersionKey, 0) != internalGameVersion_) {
        resource->DeleteDownlaodTemp();
        RequestBaseArchive();
        return;
    }
    if (setting->GetBool(ProcedureConst::DownloadCompleteKey, false)) {
        resource->DownloadTempFileMoveToReadWrite();
        // Cleared only after the move, so a start-up interrupted in between repeats it at the next
        // launch.
        setting->SetBool(ProcedureConst::DownloadCompleteKey, false);
        setting->Save();
    }
    unZipComlete = true;
}

void ProcedureUnzipBaseFile::RequestBaseArchive() {
    // Counted before asking, so attempts_ includes the request under way.
    ++attempts_;
    const std::string name = fmt::format("base{0}.zip", GameEntry::Setting()->GetString(ProcedureConst::UserTestTagKey, ""));
    const std::string address = "jar:file://" + engine::Application::dataPath() + "!/assets/assetpack/" + name;
    engine::Log::Error(address);
    // A request that cannot even be started is reported at once and not retried.
    if (!webRequests_.Request(address)) ShowStartupFailure("the base archive cannot be requested");
}

void ProcedureUnzipBaseFile::OnArchiveFailed(const std::string& errorMessage) {
    engine::Log::Info(fmt::format("load base.zip fail, error message is '{0}'.", errorMessage));
    // The limit includes the first request: a limit of 3 would mean two retries.
    if (attempts_ < kBaseArchiveAttempts) return RequestBaseArchive();
    ShowStartupFailure(fmt::format("the base archive could not be read in {} attempts", attempts_));
}

void ProcedureUnzipBaseFile::OnArchiveReceived(const std::vector<std::uint8_t>& bytes) {
    const std::string readWrite = GameEntry::Resource()->ReadWritePath();
    const std::string staging = (fs::path(readWrite) / kStagingFolderName).string();
    std::error_code error;
    // Clears what an interrupted earlier run may have left, so that old files are not moved along
    // with the new ones. With the error argument a failed removal does not throw.
    fs::remove_all(staging, error);
    UnpackProgress progress(UnpackedLength(bytes));
    // Whole or not at all: what is installed stays until the archive has unpacked completely.
    const bool unpacked = ZipUtility::UnzipFile(&bytes, staging, "", &progress) &&
                          framework::FileMoves::MoveFolderContent(
                              staging, readWrite,
                              {framework::ResourceManager::LocalVersionListFileName,
                               framework::ResourceManager::VersionListFileName});
    // Done before the result is judged, so the staging folder is cleared after a failure as well.
    fs::remove_all(staging, error);
    if (!unpacked) return ShowStartupFailure("the base archive is damaged");
    auto& setting = *GameEntry::Setting();
    // Stored after the move, so a run that stops earlier unpacks the archive again at the next
    // launch.
    setting.SetInt(ProcedureConst::UnzipedBaseVersionKey, internalGameVersion_);
    setting.Save();
    unZipComlete = true;
}

void ProcedureUnzipBaseFile::OnUpdate(framework::ProcedureMachine& owner, float elapseSeconds,
                                      float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (unZipComlete) ChangeState(owner, kInitResourcesProcedure);
}

void ProcedureUnzipBaseFile::OnLeave(framework::ProcedureMachine& owner, bool isShutdown) {
    ProcedureBase::OnLeave(owner, isShutdown);
    // Pairs with the Subscribe in OnEnter, whose handlers capture this procedure.
    webRequests_.Unsubscribe();
}

}  // namespace Ridgefell
