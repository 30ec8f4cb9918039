#pragma once
// Numbers as their little-endian bytes, and text read from decrypted bytes.

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "foundations/crypto/Bytes.h"
#include "foundations/text/TextEncoding.h"

namespace Vostra::PlainBytes {

static_assert(std::endian::native == std::endian::little, "values are stored little-endian");

template <typename T>
std::array<std::uint8_t, sizeof(T)> FromNumber(T value) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// The number in the first bytes; extra bytes are ignored.
template <typename T>
T ToNumber(const Bytes& bytes) {
    if (bytes.size() < sizeof(T)) {
        throw std::out_of_range("The decrypted value has fewer bytes than its type needs");
    }
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// Decrypted bytes as UTF-8 text; invalid sequences become U+FFFD.
inline std::string ToUtf8Text(const Bytes& bytes) {
    return Ridgefell::TextEncoding::ToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "UTF-8");
}

}  // namespace Vostra::PlainBytes
