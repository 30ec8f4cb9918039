/*
 * Builds resource packs in memory and reads them back from disk. The writer stores asset lengths
 * but no offsets, so opening a pack rebuilds each offset by adding up the lengths in index order;
 * writer and reader must therefore agree on the layout. Opening reads just the head and the index
 * and keeps the descriptor, through which asset bytes are later fetched by offset.
 */
#include "platform/framework/resource/ResourcePack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/resource/BinaryFormat.h"

namespace framework {
namespace {

constexpr std::string_view kMark = "RFPK";
constexpr char kFormatVersion = 0;
// Mark, format byte and index length make 9 bytes, so a 20-byte index puts the first asset at
// offset 29.
constexpr std::size_t kHeadSize = 4 + 1 + 4;

// Reads exactly `size` bytes at `offset`; false when the file is shorter or a read fails.
bool ReadAt(int fd, char* target, std::size_t size, std::size_t offset) {
    while (size > 0) {
        const ssize_t read = ::pread(fd, target, size, static_cast<off_t>(offset));
        // A signal may interrupt the read before any byte arrives; the same range is then tried
        // again.
        if (read < 0 && errno == EINTR) continue;
        // Zero means the file ended while bytes were still wanted. A request for zero bytes never
        // gets here and succeeds.
        if (read <= 0) return false;
        target += read;
        offset += static_cast<std::size_t>(read);
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

}  // namespace

std::string ResourcePackWriter::Build() const {
    BinaryWriter index;
    index.Write7BitEncodedInt(static_cast<std::int32_t>(assets_.size()));
    for (const auto& [name, bytes] : assets_) {
        index.WriteString(name);
        index.Write7BitEncodedInt(static_cast<std::int32_t>(bytes.size()));
    }
    // The index is built first because its byte length has to be written ahead of it.
    BinaryWriter pack;
    pack.WriteBytes(kMark);
    pack.WriteBytes(std::string_view(&kFormatVersion, 1));
    pack.WriteInt32(static_cast<std::int32_t>(index.Bytes().size()));
    pack.WriteBytes(index.Bytes());
    for (const auto& asset : assets_) pack.WriteBytes(asset.second);
    return pack.Take();
}

std::optional<ResourcePack> ResourcePack::Open(const std::string& path) {
    // Non-blocking, so that a pipe in its place never waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        FrameworkLog::Warning("Can not open resource pack '" + path + "'.");
        return std::nullopt;
    }
    // From here the pack owns the descriptor, so every early return below closes it through the
    // destructor.
    ResourcePack pack(fd, path);
    struct stat facts {};
    std::string head(kHeadSize, '\0');
    try {
        if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) throw BinaryFormatError("it is not a regular file");
        if (!ReadAt(fd, head.data(), head.size(), 0))
            throw BinaryFormatError("the file is shorter than a pack's head");
        BinaryReader headReader(std::move(head));
        if (!headReader.ReadMark(kMark) || headReader.ReadByte() != static_cast<std::uint8_t>(kFormatVersion))
            throw BinaryFormatError("the file is not a pack of this format");
        // Read as unsigned, a negative length becomes a huge one and fails the size check below,
        // before any memory is reserved for the index.
        const auto indexSize = static_cast<std::uint32_t>(headReader.ReadInt32());
        const auto fileSize = static_cast<std::size_t>(facts.st_size);
        if (indexSize > fileSize - kHeadSize) throw BinaryFormatError("the index is longer than the file");
        std::string index(indexSize, '\0');
        if (!ReadAt(fd, index.data(), index.size(), kHeadSize)) throw BinaryFormatError("the index can not be read");
        BinaryReader reader(std::move(index));
        std::size_t offset = kHeadSize + indexSize;
        const std::size_t count = reader.ReadEntryCount();
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = reader.ReadString();
            const std::size_t length = reader.ReadCount();
            // Comparing with the bytes that remain avoids a sum that could overflow. It also keeps
            // offset within the file, so the subtraction can't wrap on the next round.
            if (length > fileSize - offset) throw BinaryFormatError("an asset lies beyond the end of the file");
            // If a name occurs twice the later entry wins, yet the offset still moves past both
            // assets' bytes.
            pack.entries_.insert_or_assign(std::move(name), Entry{offset, length});
            offset += length;
        }
    } catch (const BinaryFormatError& error) {
        FrameworkLog::Warning("Resource pack '" + path + "' is damaged: " + error.what() + ".");
        return std::nullopt;
    }
    return pack;
}

ResourcePack::~ResourcePack() {
    if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
ResourcePack::ResourcePack(ResourcePack&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), entries_(std::move(other.entries_)) {}

ResourcePack& ResourcePack::operator=(ResourcePack&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far would leak if it were overwritten without being closed.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        entries_ = std::move(other.entries_);
    }
    return *this;
}

// An empty asset gives an empty string, which differs from the none returned for an unknown name
// or a failed read.
std::optional<std::string> ResourcePack::Read(const std::string& assetName) const {
    const auto found = entries_.find(assetName);
    if (found == entries_.end()) return std::nullopt;
    std::string bytes(found->second.length, '\0');
    if (!ReadAt(fd_, bytes.data(), bytes.size(), found->second.offset)) {
        FrameworkLog::Warning("Can not read asset '" + assetName + "' from resource pack '" + path_ + "'.");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace framework
