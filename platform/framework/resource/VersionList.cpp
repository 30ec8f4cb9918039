/*
 * Writes the two version lists to bytes and reads them back. Each Serialize fixes the order and
 * encoding of the fields, and its Deserialize must mirror it step by step, since the data carries
 * no field names. The reading helpers throw BinaryFormatError at the first thing that does not
 * fit, and Guarded turns that into a warning and an empty result, so a caller gets a whole list or
 * none. Tables are written before the tables that index them, which lets most indexes be checked
 * as they are read.
 */
#include "platform/framework/resource/VersionList.h"

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/resource/BinaryFormat.h"

namespace framework {
namespace {

// The marks differ so that one kind of list is refused where the other is expected, before any of
// its fields are read.
constexpr std::string_view kUpdatableMark = "RFUV";
constexpr std::string_view kLocalMark = "RFLV";
constexpr char kFormatVersion = 0;

void WriteHeader(BinaryWriter& writer, std::string_view mark) {
    writer.WriteBytes(mark);
    // The explicit length of 1 is needed: the byte is zero, which a C string would take for its
    // end.
    writer.WriteBytes(std::string_view(&kFormatVersion, 1));
}

void ReadHeader(BinaryReader& reader, std::string_view mark) {
    if (!reader.ReadMark(mark)) throw BinaryFormatError("the file is not of this kind");
    // Only an exact match is accepted, so raising kFormatVersion makes files written before
    // unreadable unless this test changes too.
    if (reader.ReadByte() != static_cast<std::uint8_t>(kFormatVersion)) throw BinaryFormatError("the format version is unknown");
}

// The count goes first, because ReadIndexes sizes its vector from it. Indexes are not checked
// here; a wrong one shows up only when the list is read.
void WriteIndexes(BinaryWriter& writer, const std::vector<std::int32_t>& indexes) {
    writer.Write7BitEncodedInt(static_cast<std::int32_t>(indexes.size()));
    for (const std::int32_t index : indexes) writer.Write7BitEncodedInt(index);
}

// Indexes into a table of `tableSize` entries.
std::vector<std::int32_t> ReadIndexes(BinaryReader& reader, std::size_t tableSize) {
    std::vector<std::int32_t> indexes(reader.ReadEntryCount());
    for (auto& index : indexes) {
        const std::size_t value = reader.ReadCount();
        // A table of 3 entries accepts 0, 1 and 2; an empty table accepts no index, so only an
        // empty index list can refer to it.
        if (value >= tableSize) throw BinaryFormatError("an index lies outside its table");
        index = static_cast<std::int32_t>(value);
    }
    return indexes;
}

// A table of named resource index lists (file systems, resource groups).
template <class Entry>
void WriteIndexTable(BinaryWriter& writer, const std::vector<Entry>& table) {
    writer.Write7BitEncodedInt(static_cast<std::int32_t>(table.size()));
    for (const auto& entry : table) {
        writer.WriteString(entry.Name);
        WriteIndexes(writer, entry.ResourceIndexes);
    }
}

// Reads what WriteIndexTable wrote. `tableSize` is the size of the table the indexes point into
// (the resources), not of the table being read.
template <class Entry>
std::vector<Entry> ReadIndexTable(BinaryReader& reader, std::size_t tableSize) {
    std::vector<Entry> table(reader.ReadEntryCount());
    for (auto& entry : table) {
        entry.Name = reader.ReadString();
        entry.ResourceIndexes = ReadIndexes(reader, tableSize);
    }
    return table;
}

void WriteLoadType(BinaryWriter& writer, ResourceLoadType loadType) {
    const char byte = static_cast<char>(loadType);
    writer.WriteBytes(std::string_view(&byte, 1));
}

ResourceLoadType ReadLoadType(BinaryReader& reader) {
    const std::uint8_t byte = reader.ReadByte();
    // Relies on the load types being numbered from 0 without gaps and on LoadFromBinary being the
    // last. A type added after it must replace it here, or lists that use it are refused.
    if (byte > static_cast<std::uint8_t>(ResourceLoadType::LoadFromBinary)) throw BinaryFormatError("unknown load type");
    return static_cast<ResourceLoadType>(byte);
}

// The fields that both lists keep of a resource: name, load type, length and hash code.
template <class Resource>
void WriteResourceHead(BinaryWriter& writer, const Resource& resource) {
    writer.WriteString(resource.Name);
    WriteLoadType(writer, resource.LoadType);
    // The length is 7-bit encoded but the hash code is written with WriteInt32. ReadResourceHead
    // must use the same pair in the same order, or the fields after them are read from the wrong
    // bytes.
    writer.Write7BitEncodedInt(resource.Length);
    writer.WriteInt32(resource.HashCode);
}

template <class Resource>
void ReadResourceHead(BinaryReader& reader, Resource& resource) {
    resource.Name = reader.ReadString();
    resource.LoadType = ReadLoadType(reader);
    resource.Length = reader.Read7BitEncodedInt();
    resource.HashCode = reader.ReadInt32();
}

// Runs `read` over a copy of the bytes and returns its list. Only BinaryFormatError becomes an
// empty result; another exception passes through to the caller. `what` is used for the log text
// alone.
template <class Read>
auto Guarded(std::string_view what, std::string_view bytes, Read read) -> std::optional<decltype(read(std::declval<BinaryReader&>()))> {
    // Declared outside the try block so that the handler can still report the position where
    // reading stopped.
    BinaryReader reader{std::string(bytes)};
    try {
        auto list = read(reader);
        // A list that parses but has even one byte left over is refused, since its counts then do
        // not describe the whole input.
        if (!reader.AtEnd()) throw BinaryFormatError("bytes follow the end of the list");
        return list;
    } catch (const BinaryFormatError& error) {
        FrameworkLog::Warning(std::string("Can not parse ") + std::string(what) + ": " + error.what() + " (at byte " +
                              std::to_string(reader.Position()) + ").");
        return std::nullopt;
    }
}

}  // namespace

// The order matters beyond the format itself: assets come before resources, and resources before
// file systems and groups, so that Deserialize knows the size of a table before it meets indexes
// into it.
std::string UpdatableVersionListSerializer::Serialize(const UpdatableVersionList& list) {
    BinaryWriter writer;
    WriteHeader(writer, kUpdatableMark);
    writer.WriteString(list.ApplicableGameVersion);
    writer.Write7BitEncodedInt(list.InternalResourceVersion);
    writer.WriteString(list.ABName);
    writer.Write7BitEncodedInt(static_cast<std::int32_t>(list.Assets.size()));
    for (const auto& asset : list.Assets) {
        writer.WriteString(asset.Name);
        WriteIndexes(writer, asset.DependencyAssetIndexes);
    }
    writer.Write7BitEncodedInt(static_cast<std::int32_t>(list.Resources.size()));
    for (const auto& resource : list.Resources) {
        WriteResourceHead(writer, resource);
        // The compressed length and hash exist only in this list; the local one keeps just the
        // shared head.
        writer.Write7BitEncodedInt(resource.CompressedLength);
        writer.WriteInt32(resource.CompressedHashCode);
        WriteIndexes(writer, resource.AssetIndexes);
    }
    WriteIndexTable(writer, list.FileSystems);
    WriteIndexTable(writer, list.ResourceGroups);
    return writer.Take();
}

std::optional<UpdatableVersionList> UpdatableVersionListSerializer::Deserialize(std::string_view bytes) {
    return Guarded("the updatable version list", bytes, [](BinaryReader& reader) {
        ReadHeader(reader, kUpdatableMark);
        UpdatableVersionList list;
        list.ApplicableGameVersion = reader.ReadString();
        list.InternalResourceVersion = reader.Read7BitEncodedInt();
        list.ABName = reader.ReadString();
        // Dependencies may point forward, so asset indexes are checked once the table is read.
        list.Assets.resize(reader.ReadEntryCount());
        for (auto& asset : list.Assets) {
            asset.Name = reader.ReadString();
            // SIZE_MAX in effect lifts the bound, because the names and count are known but later
            // entries are not read yet; the loop below applies the real one.
            asset.DependencyAssetIndexes = ReadIndexes(reader, SIZE_MAX);
        }
        // With two assets, the first may depend on index 1, which is read after it, while index 2
        // throws. Cycles and an asset that names itself are not looked for.
        for (const auto& asset : list.Assets)
            for (const std::int32_t index : asset.DependencyAssetIndexes)
                if (static_cast<std::size_t>(index) >= list.Assets.size())
                    throw BinaryFormatError("a dependency lies outside the asset table");
        list.Resources.resize(reader.ReadEntryCount());
        for (auto& resource : list.Resources) {
            ReadResourceHead(reader, resource);
            resource.CompressedLength = reader.Read7BitEncodedInt();
            resource.CompressedHashCode = reader.ReadInt32();
            // The asset table is complete by now, so these indexes are checked while they are
            // read.
            resource.AssetIndexes = ReadIndexes(reader, list.Assets.size());
        }
        list.FileSystems = ReadIndexTable<UpdatableVersionList::FileSystem>(reader, list.Resources.size());
        list.ResourceGroups = ReadIndexTable<UpdatableVersionList::ResourceGroup>(reader, list.Resources.size());
        return list;
    });
}

// Holds no indexes, so the count and the resource heads are the whole body after the header.
std::string LocalVersionListSerializer::Serialize(const LocalVersionList& list) {
    BinaryWriter writer;
    WriteHeader(writer, kLocalMark);
    writer.Write7BitEncodedInt(static_cast<std::int32_t>(list.Resources.size()));
    for (const auto& resource : list.Resources) WriteResourceHead(writer, resource);
    return writer.Take();
}

// With no tables to cross-check, a list is refused for its header, an unknown load type, data the
// reader can't decode or bytes left over. An empty resource table is a valid list.
std::optional<LocalVersionList> LocalVersionListSerializer::Deserialize(std::string_view bytes) {
    return Guarded("a local version list", bytes, [](BinaryReader& reader) {
        ReadHeader(reader, kLocalMark);
        LocalVersionList list;
        list.Resources.resize(reader.ReadEntryCount());
        for (auto& resource : list.Resources) ReadResourceHead(reader, resource);
        return list;
    });
}

}  // namespace framework
