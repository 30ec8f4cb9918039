/*
 * Wraps zlib for whole buffers held in memory; Decompress has to be told the original length,
 * which Compress does not store in its result.
 */
#include "platform/framework/resource/ResourceCodec.h"

#include <zlib.h>

namespace framework::ResourceCodec {

// The checksum is carried from chunk to chunk, so the result equals that of a single pass. Empty
// input gives 0, and a checksum above 0x7fffffff comes out negative.
std::int32_t HashCode(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    constexpr std::size_t kChunk = 1u << 30;
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
        const std::size_t size = std::min(kChunk, bytes.size() - done);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(size));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

std::string Compress(std::string_view bytes) {
    // compressBound is the worst case, so the buffer is large enough; compress2 then sets size to
    // the bytes really written.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    compressed.resize(size);
    return compressed;
}

std::optional<std::string> Decompress(std::string_view compressed, std::size_t length) {
    std::string bytes(length, '\0');
    uLongf size = static_cast<uLongf>(length);
    uLong sourceSize = static_cast<uLong>(compressed.size());
    // An empty output buffer is still a valid target for zlib; give it one byte to point at.
    Bytef spare = 0;
    Bytef* target = length > 0 ? reinterpret_cast<Bytef*>(bytes.data()) : &spare;
    const int result = uncompress2(target, &size, reinterpret_cast<const Bytef*>(compressed.data()), &sourceSize);
    // Z_OK alone would also accept output shorter than length. sourceSize now holds the bytes
    // consumed, so the last test refuses trailing data.
    if (result != Z_OK || size != length || sourceSize != compressed.size()) return std::nullopt;
    return bytes;
}

}  // namespace framework::ResourceCodec
