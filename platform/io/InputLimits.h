#pragma once
// The bounds on outside input: the size of each kind of file read whole, the nesting depth of
// JSON, the size of a reply body held in memory, how long a request waits when it names no
// time-out of its own, and what an archive may unpack to. One set per
// process, with sound defaults; the host (or a test) sets them before the reads they bound and
// they are read from any thread after that.

#include <cstdint>

namespace engine {

// What a file read whole is, each kind with its own size bound.
enum class FileKind {
    Config,    // small texts of the game's own: version files, debug switches
    Asset,     // scene and asset files (JSON), script bundles included
    Save,      // the player's stores and their copies
    Table,     // CSV tables read by the scripts
    Resource,  // resource packs, version lists and files moved or hashed as they are
};

struct InputLimits {
    std::uint64_t configFileBytes = 1ull << 20;
    std::uint64_t assetFileBytes = 256ull << 20;
    std::uint64_t saveFileBytes = 256ull << 20;
    std::uint64_t tableFileBytes = 64ull << 20;
    std::uint64_t resourceFileBytes = 2ull << 30;
    // Arrays and objects inside one another, the outermost counting 1.
    int jsonDepth = 512;
    // A reply body kept in memory; a download to a file is bounded by what it expects.
    std::uint64_t replyBodyBytes = 64ull << 20;
    // The time-outs of a request that gives none (or one out of range).
    std::int64_t connectTimeoutMs = 15000;
    std::int64_t requestTimeoutMs = 30000;
    // An archive unpacked: the sum of its entries' sizes, and their number.
    std::uint64_t archiveUnpackedBytes = 4ull << 30;
    std::uint64_t archiveEntries = 100000;

    std::uint64_t FileBytes(FileKind kind) const;

    // The process's limits (the defaults until changed).
    static InputLimits& Current();
};

}  // namespace engine
