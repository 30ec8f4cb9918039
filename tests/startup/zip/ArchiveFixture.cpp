/*
 * Builds zip archives entry by entry with libzip and reads archives and folders back in a form
 * that tests can compare. The builder's chained calls only queue items and settings; nothing
 * reaches the disk until WriteTo goes through the queue in order, and Bytes does the same by way
 * of a scratch file. Archive failures are thrown as runtime_error, while the plain file helpers
 * give empty results for what is not there. The recording callbacks note each event in the order
 * it arrives and can turn down one entry by name.
 */
#include "tests/startup/zip/ArchiveFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace zip_testing {

ArchiveBuilder& ArchiveBuilder::File(const std::string& name, const std::string& content) {
    items_.push_back({name, content, Item::File});
    return *this;
}

ArchiveBuilder& ArchiveBuilder::Folder(const std::string& name) {
    items_.push_back({name, "", Item::Folder});
    return *this;
}

// The target travels as the entry's content; only the attributes set in WriteTo make it a link.
ArchiveBuilder& ArchiveBuilder::Link(const std::string& name, const std::string& target) {
    items_.push_back({name, target, Item::Link});
    return *this;
}

// Holds for the whole archive, including files queued before this call, because WriteTo reads it
// at the end. An empty password means no encryption.
ArchiveBuilder& ArchiveBuilder::Password(const std::string& password, std::uint16_t method) {
    password_ = password;
    method_ = method;
    return *this;
}

void ArchiveBuilder::WriteTo(const std::filesystem::path& path) const {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create test archive");
    for (const auto& item : items_) {
        zip_int64_t index;
        if (item.kind == Item::Folder) {
            // The raw flag stores the name's bytes as given, without a check of their encoding.
            // libzip adds the closing "/" if the name has none.
            index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The source borrows the item's bytes, and libzip reads them only in zip_close, so
            // items_ must stay unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, item.content.data(), item.content.size(), 0);
            index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_RAW);
            // The archive takes over the source only when the add succeeds; after a failure it
            // still belongs to this code.
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) throw std::runtime_error("cannot add " + item.name + ": " + zip_strerror(archive));
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // For Unix entries the upper 16 bits of the external attributes hold the file mode, so the
        // link type with permissions 0777 is shifted up by 16.
        if (item.kind == Item::Link)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        // Folders and links stay unencrypted even when a password is set.
        if (item.kind == Item::File && !password_.empty())
            zip_file_set_encryption(archive, index, method_, password_.c_str());
    }
    // The entries are written out here. A failed close leaves the archive open, so it has to be
    // discarded, and its message is copied first because the text belongs to the archive.
    if (zip_close(archive) != 0) {
        const std::string text = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write test archive: " + text);
    }
}

std::vector<std::uint8_t> ArchiveBuilder::Bytes(const std::filesystem::path& scratch) const {
    WriteTo(scratch);
    return ReadBytes(scratch);
}

std::vector<StoredEntry> ReadEntries(const std::filesystem::path& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) throw std::runtime_error("cannot open " + path.string());
    std::vector<StoredEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        entries.push_back({stat.name, stat.size, stat.comp_method, stat.encryption_method});
    }
    // Closes without writing anything. The names were copied into strings above, as the stat
    // pointers end with the archive.
    zip_discard(archive);
    return entries;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& path, const std::string& content) {
    // Makes the missing parent folders, since opening a stream does not.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

std::vector<std::string> ListTree(const std::filesystem::path& root) {
    std::vector<std::string> names;
    // A missing root gives the same empty list as an empty folder.
    if (!std::filesystem::exists(root)) return names;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        std::string name = item.path().lexically_relative(root).generic_string();
        // The slash is added before the sort and so takes part in it: "a.txt" comes before "a/"
        // because '.' is lower than '/'.
        names.push_back(item.is_directory() ? name + "/" : name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool RecordingUnzip::OnPreUnzip(const ZipEntry& entry) {
    // Noted before the answer is given, so a declined entry still leaves its "pre:" event.
    events.push_back("pre:" + entry.Name);
    seen.push_back(entry);
    return entry.Name != decline;
}

bool RecordingZip::OnPreZip(const ZipEntry& entry) {
    events.push_back("pre:" + entry.Name);
    return entry.Name != decline;
}

}  // namespace zip_testing
