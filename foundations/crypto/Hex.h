#pragma once
// Hexadecimal forms of bytes.

#include <string>
#include <string_view>

#include "foundations/crypto/Bytes.h"

namespace Vostra::Hex {

// Two digits per byte, in byte order.
std::string Upper(const Bytes& bytes);
std::string Lower(const Bytes& bytes);

// Two digits per byte, high digit first, either case; an odd last digit is ignored.
// Throws FormatError for a character that is not a hexadecimal digit.
Bytes Parse(std::string_view digits);

}  // namespace Vostra::Hex
