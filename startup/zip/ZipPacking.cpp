// Packing: listed files and folders become stored (uncompressed) entries of a new archive.

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"
#include "startup/zip/ArchiveCommit.h"
#include "startup/zip/FileSource.h"
#include "startup/zip/ZipHandles.h"
#include "startup/zip/ZipUtility.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// An empty parent adds no slash, so a listed path lands at the top: "" and "maps" give "maps",
// "maps" and "a.txt" give "maps/a.txt".
std::string Combine(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// A listed path's own name, also for "dir/" and ".".
std::string OwnName(const fs::path& path) {
    // filename() of "dir/" is empty and of "." is ".", so the path is resolved first: "assets/"
    // below /work becomes /work/assets and yields "assets". Links are resolved too, so a listed
    // link to a folder goes by its target's name.
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return (error ? path.lexically_normal() : resolved).filename().string();
}

// Adds entries to an open archive it does not own, asking the callback before each one and
// remembering those it added. The archive must stay open while entries are added, and the password
// string must outlive the writer, which keeps only a reference.
class ArchiveWriter {
public:
    ArchiveWriter(zip_t* archive, const std::string& password, ZipUtility::ZipCallback* callback)
        : archive_(archive), password_(password), callback_(callback) {}

    bool PackFolder(const fs::path& folder, const std::string& parent);
    bool PackFile(const fs::path& file, const std::string& parent);
    // The entries packed, once the archive has been written.
    void ReportPacked() const {
        if (callback_)
            for (const auto& entry : packed_) callback_->OnPostZip(entry);
    }

private:
    bool AddFolderEntry(const ZipEntry& entry);
    bool AddFileEntry(ZipEntry& entry, const fs::path& file);
    bool Pre(const ZipEntry& entry) const { return !callback_ || callback_->OnPreZip(entry); }
    void Post(const ZipEntry& entry) { packed_.push_back(entry); }

    zip_t* archive_;
    const std::string& password_;
    ZipUtility::ZipCallback* callback_;
    // libzip writes the entries when the archive closes; they are reported after that.
    std::vector<ZipEntry> packed_;
};

// Adds the folder's own entry, then its files, then its subfolders, each group sorted by path. The
// folder is remembered only after its contents: for "a" holding file "x" and subfolder "b", the
// archive gets a/, a/x, a/b/, while OnPostZip gets a/x, a/b/, a/.
bool ArchiveWriter::PackFolder(const fs::path& folder, const std::string& parent) {
    const std::string name = OwnName(folder);
    const ZipEntry entry{Combine(parent, name) + "/", std::time(nullptr), 0, true};
    // A refusal counts as success, so the caller goes on with its next path, and nothing below
    // this folder is listed or asked about.
    if (!Pre(entry)) return true;

    std::vector<fs::path> files;
    std::vector<fs::path> subfolders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_symlink(error) && it->is_directory(error))
            Log::Warning(it->path().string() + " is a link to a folder, not to zip");
        else if (it->is_directory(error))
            subfolders.push_back(it->path());
        else
            files.push_back(it->path());
    }
    if (error || !AddFolderEntry(entry)) {
        if (error)
            Log::Error(fmt::format("[ZipUtility.ZipDirectory]: cannot list '{}': {}", folder.string(), error.message()));
        return false;
    }
    // Directory iteration has no fixed order; sorting makes the order of entries repeatable.
    std::sort(files.begin(), files.end());
    std::sort(subfolders.begin(), subfolders.end());

    const std::string inner = Combine(parent, name);
    for (const auto& file : files) {
        if (file.filename().string().ends_with(".meta"))
            Log::Warning(file.string() + " not to zip");
        else
            PackFile(file, inner);  // a file that fails is logged and left out
    }
    // Unlike a file, a subfolder that fails ends the whole pack.
    for (const auto& subfolder : subfolders)
        if (!PackFolder(subfolder, inner)) return false;
    Post(entry);
    return true;
}

bool ArchiveWriter::AddFolderEntry(const ZipEntry& entry) {
    const zip_int64_t index = zip_dir_add(archive_, entry.Name.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0 || zip_file_set_mtime(archive_, index, entry.DateTime, 0) != 0) {
        Log::Error(fmt::format("[ZipUtility.ZipDirectory]: cannot add '{}': {}", entry.Name, zip_strerror(archive_)));
        return false;
    }
    return true;
}

// False ends the call only for a file listed by the caller; PackFolder ignores the result.
bool ArchiveWriter::PackFile(const fs::path& file, const std::string& parent) {
    ZipEntry entry{Combine(parent, file.filename().string()), std::time(nullptr), 0, false};
    if (!Pre(entry)) return true;
    if (!AddFileEntry(entry, file)) return false;
    Post(entry);
    return true;
}

// Fills in entry.Size, which is still 0 when OnPreZip sees the entry, so only OnPostZip learns the
// length.
bool ArchiveWriter::AddFileEntry(ZipEntry& entry, const fs::path& file) {
    std::error_code error;
    const bool regular = fs::is_regular_file(file, error);
    const auto size = regular ? fs::file_size(file, error) : 0;
    if (!regular || error) {
        Log::Error(fmt::format("[ZipUtility.ZipFile]: cannot read '{}': it is not a regular file", file.string()));
        return false;
    }
    entry.Size = size;
    // The file is read when the archive is written, one file at a time.
    zip_handles::Source source(CreateFileSource(archive_, file.string(), size));
    // When zip_file_add fails, the source still belongs to the caller, so `source` keeps it until
    // the index shows that it was taken.
    zip_int64_t index = source ? zip_file_add(archive_, entry.Name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index >= 0) source.release();  // the archive owns the source now
    const bool added = index >= 0 && zip_set_file_compression(archive_, index, ZIP_CM_STORE, 0) == 0 &&
                       zip_file_set_mtime(archive_, index, entry.DateTime, 0) == 0 &&
                       (password_.empty() ||
                        zip_file_set_encryption(archive_, index, ZIP_EM_AES_256, password_.c_str()) == 0);
    if (!added) {
        Log::Error(fmt::format("[ZipUtility.ZipFile]: cannot add '{}': {}", entry.Name, zip_strerror(archive_)));
        return false;
    }
    return true;
}

// Every return of ZipFile goes through here, which gives OnFinished its single call.
bool Finish(ZipUtility::ZipCallback* callback, bool result) {
    if (callback) callback->OnFinished(result);
    return result;
}

// is_directory follows links, so a listed link to a folder is packed, while one met inside a
// folder is skipped.
bool PackListed(ArchiveWriter& writer, const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            if (!writer.PackFolder(path, "")) return false;
        } else if (fs::is_regular_file(path, error)) {
            if (!writer.PackFile(path, "")) return false;
        } else {
            Log::Error(fmt::format("[ZipUtility.ZipFile]: '{}' is neither a file nor a folder", path));
            return false;
        }
    }
    return true;
}

}  // namespace

bool ZipUtility::ZipFile(const std::vector<std::string>* fileOrDirectoryArray, const std::string& outputPathName,
                         const std::string& password, ZipCallback* zipCallback) {
    if (!fileOrDirectoryArray || outputPathName.empty()) return Finish(zipCallback, false);
    // The archive is built beside the target, so the earlier file stays untouched until
    // CommitArchive runs.
    const std::string temporaryPath = outputPathName + ".part";
    int code = 0;
    zip_handles::Archive archive(zip_open(temporaryPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        Log::Error(fmt::format("[ZipUtility.ZipFile]: cannot create '{}': {}", outputPathName,
                               zip_handles::ErrorText(code)));
        return Finish(zipCallback, false);
    }
    ArchiveWriter writer(archive.get(), password, zipCallback);
    if (!PackListed(writer, *fileOrDirectoryArray)) return Finish(zipCallback, false);
    // libzip reads the inputs and writes the archive here, so an unreadable file may fail only
    // now. After a failure the handle is still valid, for the error text and for the discard on
    // return.
    if (zip_close(archive.get()) != 0) {
        Log::Error(fmt::format("[ZipUtility.ZipFile]: cannot write '{}': {}", outputPathName, zip_strerror(archive.get())));
        return Finish(zipCallback, false);
    }
    archive.release();  // closed and freed by zip_close
    if (auto failure = CommitArchive(temporaryPath, outputPathName)) {
        Log::Error("[ZipUtility.ZipFile]: " + *failure);
        return Finish(zipCallback, false);
    }
    // zip_close has freed the archive the writer points to; ReportPacked may still run because it
    // uses only the list and the callback.
    writer.ReportPacked();
    return Finish(zipCallback, true);
}
