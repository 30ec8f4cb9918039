#pragma once
// Packs files and folders into a zip archive and unpacks a zip archive into a folder, on libzip.
// Entries are stored uncompressed. A non-empty password encrypts every file entry with AES-256
// when packing; unpacking accepts AES and traditional PKWARE encryption alike. Entry names are
// read as UTF-8. Failures are logged and answered with false, never raised.

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "startup/zip/ZipEntry.h"

class ZipUtility {
public:
    // Follows a ZipFile call; the base does nothing and lets every entry through.
    class ZipCallback {
    public:
        virtual ~ZipCallback() = default;
        // False skips the entry (for a folder, the folder with everything in it).
        virtual bool OnPreZip(const ZipEntry& entry) { (void)entry; return true; }
        virtual void OnPostZip(const ZipEntry& entry) { (void)entry; }
        // Called once, at the end of every ZipFile call.
        virtual void OnFinished(bool result) { (void)result; }
    };

    // Follows an UnzipFile call; the base does nothing and lets every entry through.
    class UnzipCallback {
    public:
        virtual ~UnzipCallback() = default;
        // False leaves the entry out.
        virtual bool OnPreUnzip(const ZipEntry& entry) { (void)entry; return true; }
        // After a file entry has been written and closed.
        virtual void OnPostUnzip(const ZipEntry& entry) { (void)entry; }
        // Called once, at the end of every UnzipFile call.
        virtual void OnFinished(bool result) { (void)result; }
    };

    ZipUtility() = delete;

    // Packs each listed file or folder, in order, at the top of a new archive that replaces
    // outputPathName durably once complete. False when the list is null, the output path is
    // empty, a listed path does not exist or cannot be packed, or the archive cannot be written;
    // a failed call leaves any earlier file at outputPathName as it was.
    static bool ZipFile(const std::vector<std::string>* fileOrDirectoryArray,
                        const std::string& outputPathName, const std::string& password = "",
                        ZipCallback* zipCallback = nullptr);

    // Unpacks every entry below outputPath (created when missing). An archive of more entries
    // than InputLimits::archiveEntries, or one that unpacks (by its entries' declared sizes or by
    // what they really hold) to more than InputLimits::archiveUnpackedBytes, stops as a damaged
    // one does, keeping what was unpacked before. Entries whose path would
    // leave the output folder (absolute paths, drive letters, ".." segments, paths through links
    // that point elsewhere) and symbolic-link entries are skipped with a warning. A missing,
    // damaged or undecryptable archive, or an entry that cannot be written, logs
    // "[ZipUtility.UnzipFile]: ..." and gives false.
    static bool UnzipFile(const std::string& filePathName, const std::string& outputPath,
                          const std::string& password = "", UnzipCallback* unzipCallback = nullptr);
    // The same for an archive held in memory; null bytes give false.
    static bool UnzipFile(const std::vector<std::uint8_t>* fileBytes, const std::string& outputPath,
                          const std::string& password = "", UnzipCallback* unzipCallback = nullptr);
    // The same for an archive read from a stream, from its current position on; a null stream
    // gives false. The stream is released when the call returns, in every case. A stream that
    // cannot seek is read into memory first, at most InputLimits::archiveUnpackedBytes of it.
    static bool UnzipFile(std::unique_ptr<std::istream> inputStream, const std::string& outputPath,
                          const std::string& password = "", UnzipCallback* unzipCallback = nullptr);
};
