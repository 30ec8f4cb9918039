#pragma once
// Hashes and compression of resource files and version lists: CRC-32 (zlib) as the hash
// code, zlib's deflate stream as the compressed form that is downloaded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework::ResourceCodec {

// The CRC-32 of the bytes, as the signed 32-bit hash code the lists store.
std::int32_t HashCode(std::string_view bytes);

std::string Compress(std::string_view bytes);
// The bytes, or none when the data is not a deflate stream of exactly `length` bytes.
std::optional<std::string> Decompress(std::string_view compressed, std::size_t length);

}  // namespace framework::ResourceCodec
