#pragma once
// Archives written entry by entry with libzip, for unpacking tests, and file helpers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "startup/zip/ZipUtility.h"

namespace zip_testing {

class ArchiveBuilder {
public:
    ArchiveBuilder& File(const std::string& name, const std::string& content);
    ArchiveBuilder& Folder(const std::string& name);
    // A Unix symbolic-link entry whose data is the link's target.
    ArchiveBuilder& Link(const std::string& name, const std::string& target);
    ArchiveBuilder& Password(const std::string& password, std::uint16_t method);

    void WriteTo(const std::filesystem::path& path) const;
    std::vector<std::uint8_t> Bytes(const std::filesystem::path& scratch) const;

private:
    struct Item {
        std::string name;
        std::string content;
        enum Kind { File, Folder, Link } kind;
    };
    std::vector<Item> items_;
    std::string password_;
    std::uint16_t method_ = 0;
};

struct StoredEntry {
    std::string name;
    std::uint64_t size;
    std::uint16_t compression;
    std::uint16_t encryption;
};
// The entries of an archive file, in archive order.
std::vector<StoredEntry> ReadEntries(const std::filesystem::path& archive);

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& content);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Every file and folder below `root`, as relative generic paths, sorted; folders end in "/".
std::vector<std::string> ListTree(const std::filesystem::path& root);

// Records every callback as "pre:<name>", "post:<name>" and "finished:<0|1>".
class RecordingUnzip : public ZipUtility::UnzipCallback {
public:
    bool OnPreUnzip(const ZipEntry& entry) override;
    void OnPostUnzip(const ZipEntry& entry) override { events.push_back("post:" + entry.Name); }
    void OnFinished(bool result) override { events.push_back(result ? "finished:1" : "finished:0"); }

    std::vector<std::string> events;
    std::vector<ZipEntry> seen;
    std::string decline;  // the name of an entry to leave out
};

class RecordingZip : public ZipUtility::ZipCallback {
public:
    bool OnPreZip(const ZipEntry& entry) override;
    void OnPostZip(const ZipEntry& entry) override {
        events.push_back("post:" + entry.Name);
        posted.push_back(entry);
    }
    void OnFinished(bool result) override { events.push_back(result ? "finished:1" : "finished:0"); }

    std::vector<std::string> events;
    std::vector<ZipEntry> posted;
    std::string decline;
};

}  // namespace zip_testing
