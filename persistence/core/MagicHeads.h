#pragma once
// The 16-byte ASCII heads that name each save format (no terminator, no length field).

#include <string_view>

#include "persistence/core/SaveCore.h"

namespace Ridgefell::MagicHeads {

inline constexpr std::string_view Sqlite = "K7Save.V003DATA:";
inline constexpr std::string_view Json = "K7Save.V004DATA:";
inline constexpr std::string_view Cache = "K7Save.V005DATA:";

inline SaveBytes Bytes(std::string_view head) { return SaveBytes(head.begin(), head.end()); }

}  // namespace Ridgefell::MagicHeads
