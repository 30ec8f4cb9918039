// Unpacking: every overload opens a libzip archive and hands it to one entry loop.

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/InputLimits.h"
#include "startup/zip/EntryTarget.h"
#include "startup/zip/StreamSource.h"
#include "startup/zip/ZipHandles.h"
#include "startup/zip/ZipUtility.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr std::size_t ChunkSize = 1024;

bool Finish(ZipUtility::UnzipCallback* callback, bool result) {
    if (callback) callback->OnFinished(result);
    return result;
}

// Logs the reason and finishes with false, so `return Fail(...)` ends a call and still makes its
// one OnFinished call.
bool Fail(ZipUtility::UnzipCallback* callback, const std::string& text) {
    Log::Error("[ZipUtility.UnzipFile]: " + text);
    return Finish(callback, false);
}

std::string TooLarge() {
    return fmt::format("the archive unpacks to more than {} bytes", engine::InputLimits::Current().archiveUnpackedBytes);
}

// For entries made on Unix the upper 16 bits of the attributes hold the file mode; other systems
// are not read that way. A link of mode 0120777 has attributes 0xA1FF0000: shifted down and masked
// with S_IFMT this gives 0120000, which is S_IFLNK. Unreadable attributes count as no link.
bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Copies one file entry to `target` in 1024-byte chunks, taking what it writes from `budget`;
// an error text on failure.
std::optional<std::string> WriteEntry(zip_t* archive, zip_uint64_t index, const ZipEntry& entry,
                                      const fs::path& target, std::uint64_t& budget) {
    // Opened before anything is created on disk, so an entry libzip refuses, for instance for a
    // wrong password, leaves no empty file.
    zip_handles::EntryReader reader(zip_fopen_index(archive, index, 0));
    if (!reader) return fmt::format("cannot read entry '{}': {}", entry.Name, zip_strerror(archive));
    std::error_code error;
    // An archive need not have entries for its folders, so the parents are made here.
    fs::create_directories(target.parent_path(), error);
    if (error) return fmt::format("cannot create folder '{}': {}", target.parent_path().string(), error.message());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return fmt::format("cannot create file '{}'", target.string());
    char chunk[ChunkSize];
    while (true) {
        const zip_int64_t read = zip_fread(reader.get(), chunk, sizeof chunk);
        if (read < 0) return fmt::format("cannot read entry '{}': {}", entry.Name, zip_file_strerror(reader.get()));
        if (read == 0) break;
        // The sizes an archive declares may lie; what it unpacks to is counted.
        if (static_cast<std::uint64_t>(read) > budget) return TooLarge();
        // The caller's budget shrinks with each chunk and carries over to the next entry. With
        // 1500 bytes left, a first chunk of 1024 leaves 476, and a second full chunk is refused
        // before it is written.
        budget -= static_cast<std::uint64_t>(read);
        if (!out.write(chunk, read)) return fmt::format("cannot write file '{}'", target.string());
    }
    // Closed by hand because the last buffered bytes are written here, and the destructor would
    // hide a failure.
    out.close();
    if (!out) return fmt::format("cannot write file '{}'", target.string());
    return std::nullopt;
}

// Takes the archive by value, so it is released on every return. A failure stops the loop at once,
// and the files written so far stay.
bool UnpackEntries(zip_handles::Archive archive, const std::string& outputPath, const std::string& password,
                   ZipUtility::UnzipCallback* callback) {
    std::error_code error;
    fs::create_directories(outputPath, error);
    if (error) return Fail(callback, fmt::format("cannot create folder '{}': {}", outputPath, error.message()));
    // canonical needs an existing path, so this must follow create_directories.
    const fs::path root = fs::canonical(outputPath, error);
    if (error) return Fail(callback, fmt::format("cannot resolve folder '{}': {}", outputPath, error.message()));
    if (!password.empty() && zip_set_default_password(archive.get(), password.c_str()) != 0)
        return Fail(callback, zip_strerror(archive.get()));

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    const auto& limits = engine::InputLimits::Current();
    if (static_cast<std::uint64_t>(count) > limits.archiveEntries)
        return Fail(callback, fmt::format("the archive holds {} entries, more than {}", count, limits.archiveEntries));
    // One budget serves the whole archive, not each entry.
    std::uint64_t budget = limits.archiveUnpackedBytes;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0)
            return Fail(callback, zip_strerror(archive.get()));
        ZipEntry entry{stat.name ? stat.name : "", stat.mtime, stat.size, false};
        // Also keeps name.back() below from being called on an empty string.
        if (entry.Name.empty()) continue;
        // Only this copy gets forward slashes; callbacks and logs keep the stored spelling. An
        // entry stored as "maps\a\" becomes "maps/a/" here and so counts as a folder.
        std::string name = entry.Name;
        std::replace(name.begin(), name.end(), '\\', '/');
        entry.IsDirectory = name.back() == '/';
        // The callback is asked before the link and path checks, so it may accept an entry that is
        // then skipped without an OnPostUnzip call.
        if (callback && !callback->OnPreUnzip(entry)) continue;

        if (IsSymbolicLink(archive.get(), index)) {
            Log::Warning(fmt::format("[ZipUtility.UnzipFile]: entry '{}' skipped: links are not unpacked", entry.Name));
            continue;
        }
        auto resolved = ResolveEntryTarget(root, name);
        if (const auto* refusal = std::get_if<EntryRefusal>(&resolved)) {
            Log::Warning(fmt::format("[ZipUtility.UnzipFile]: entry '{}' skipped: {}", entry.Name, refusal->Reason));
            continue;
        }
        const auto& target = std::get<fs::path>(resolved);
        // Folders take nothing from the budget and get no OnPostUnzip call.
        if (entry.IsDirectory) {
            fs::create_directories(target, error);
            if (error) return Fail(callback, fmt::format("cannot create folder '{}': {}", target.string(), error.message()));
            continue;
        }
        // The declared size can refuse an entry before its file is created; WriteEntry still
        // counts the real bytes, as the declared size may be too small.
        if (entry.Size > budget) return Fail(callback, TooLarge());
        if (auto failure = WriteEntry(archive.get(), index, entry, target, budget)) return Fail(callback, *failure);
        if (callback) callback->OnPostUnzip(entry);
    }
    // Skipped entries do not change the result: it is true even if every entry was skipped.
    return Finish(callback, true);
}

}  // namespace

bool ZipUtility::UnzipFile(const std::string& filePathName, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback) {
    if (filePathName.empty() || outputPath.empty()) return Finish(unzipCallback, false);
    int code = 0;
    zip_handles::Archive archive(zip_open(filePathName.c_str(), ZIP_RDONLY, &code));
    if (!archive)
        return Fail(unzipCallback,
                    fmt::format("cannot open archive '{}': {}", filePathName, zip_handles::ErrorText(code)));
    return UnpackEntries(std::move(archive), outputPath, password, unzipCallback);
}

namespace {

// Opens an archive over `source` (which it takes over) and unpacks it. Zero bytes are no archive,
// as for a file (libzip would open them as an empty one).
bool UnpackSource(zip_source_t* source, std::uint64_t length, zip_error_t& error, const std::string& outputPath,
                  const std::string& password, ZipUtility::UnzipCallback* callback) {
    if (!source) return Fail(callback, "cannot read archive: " + zip_handles::ErrorText(error));
    // Frees the source on the returns below until the archive has been opened. Releasing it any
    // earlier would leak it when zip_open_from_source fails, since the source then still belongs
    // to the caller.
    zip_handles::Source owned(source);
    if (length == 0) {
        zip_error_fini(&error);
        return Fail(callback, "cannot open archive: " + zip_handles::ErrorText(ZIP_ER_NOZIP));
    }
    zip_handles::Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) return Fail(callback, "cannot open archive: " + zip_handles::ErrorText(error));
    owned.release();  // the archive owns its source now
    zip_error_fini(&error);
    return UnpackEntries(std::move(archive), outputPath, password, callback);
}

}  // namespace

bool ZipUtility::UnzipFile(const std::vector<std::uint8_t>* fileBytes, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback) {
    if (!fileBytes || outputPath.empty()) return Finish(unzipCallback, false);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. It reads them in place, so the vector must stay
    // unchanged until UnpackSource returns.
    zip_source_t* source = zip_source_buffer_create(fileBytes->data(), fileBytes->size(), 0, &error);
    return UnpackSource(source, fileBytes->size(), error, outputPath, password, unzipCallback);
}

namespace {

// The rest of a stream that cannot seek, or none when it holds more than `limit` bytes or fails.
std::optional<std::vector<std::uint8_t>> ReadRest(std::istream& stream, std::uint64_t limit) {
    std::vector<std::uint8_t> bytes;
    char chunk[64 * 1024];
    // A short last read sets the fail state but still delivers bytes, which gcount() reveals. For
    // 100000 bytes the first read gives 65536, the second fails with 34464 that are kept, and the
    // third gives 0 and ends the loop.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
        const auto count = static_cast<std::uint64_t>(stream.gcount());
        // Checked before the insert, so the vector never holds more than `limit` bytes.
        if (bytes.size() + count > limit) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // Reaching the end also sets the fail state, so only bad() tells a real read error.
    if (stream.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

bool ZipUtility::UnzipFile(std::unique_ptr<std::istream> inputStream, const std::string& outputPath,
                           const std::string& password, UnzipCallback* unzipCallback) {
    if (!inputStream || outputPath.empty()) return Finish(unzipCallback, false);
    // Works on the caller's stream by reference; `inputStream` owns it until this function
    // returns, after the archive has been closed.
    StreamSource stream(*inputStream);
    if (stream.Seekable()) {
        zip_error_t error;
        zip_error_init(&error);
        return UnpackSource(stream.Create(&error), stream.Size(), error, outputPath, password, unzipCallback);
    }
    // The archive's directory is at its end, so a stream that cannot seek is read whole first.
    const std::uint64_t limit = engine::InputLimits::Current().archiveUnpackedBytes;
    const auto bytes = ReadRest(*inputStream, limit);
    if (!bytes)
        return Fail(unzipCallback, fmt::format("cannot read archive: the stream fails or is longer than {} bytes", limit));
    // That overload makes the OnFinished call, so none is made here. A stream with nothing left
    // arrives as zero bytes and is refused as no archive.
    return UnzipFile(&*bytes, outputPath, password, unzipCallback);
}
