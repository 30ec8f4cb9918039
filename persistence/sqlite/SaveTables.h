#pragma once
// The tables of the SQLite save format. Every table name that reaches SQL comes from this list.

#include <array>
#include <cstddef>
#include <string_view>

namespace Ridgefell {

// In the order of creation, dropping and conversion.
enum class SaveTable : std::size_t { Int, Float, Long, String, NewDouble };

inline constexpr std::size_t SaveTableCount = 5;

inline constexpr std::array<std::string_view, SaveTableCount> tableNames{
    "savesOfInt", "savesOfFloat", "savesOfLong", "savesOfString", "savesOfNewDouble"};
inline constexpr std::array<std::string_view, SaveTableCount> tableValTypes{"INTEGER", "REAL", "INTEGER", "",
                                                                            "DOUBLE"};

// The double table of an older layout, folded into "savesOfNewDouble" when found.
inline constexpr std::string_view LegacyDoubleTable = "savesOfDouble";
inline constexpr std::string_view LegacyDoubleType = "REAL";

// The table names as the SQLite stores offer them.
struct SqliteTableNames {
    static constexpr const char* __savesOfInt = "savesOfInt";
    static constexpr const char* __savesOfFloat = "savesOfFloat";
    static constexpr const char* __savesOfDouble = "savesOfDouble";
    static constexpr const char* __savesOfNewDouble = "savesOfNewDouble";
    static constexpr const char* __savesOfLong = "savesOfLong";
    static constexpr const char* __savesOfString = "savesOfString";
};

constexpr std::string_view TableName(SaveTable table) { return tableNames[static_cast<std::size_t>(table)]; }

}  // namespace Ridgefell
