#pragma once
// Base64 with the standard alphabet, padding and no line breaks. Decoding is strict: the text
// must be whole groups of four alphabet characters with at most two '=' at its very end; no
// whitespace or other character is accepted.

#include <string>
#include <string_view>

#include "foundations/crypto/Bytes.h"

namespace Vostra::Base64 {

std::string Encode(const std::uint8_t* data, std::size_t size);
inline std::string Encode(const Bytes& data) { return Encode(data.data(), data.size()); }
inline std::string Encode(std::string_view text) {
    return Encode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Throws FormatError for text that is not valid Base64.
Bytes Decode(std::string_view text);

}  // namespace Vostra::Base64
