#pragma once
// The quote rules of the CSV reader: when a record text is complete, and how its first field
// is split off.

#include <cstddef>
#include <string>
#include <string_view>

namespace Ridgefell::CsvRecordRules {

// Whether the record text (its lines joined by CR LF) is complete or the next line belongs to it.
bool IsComplete(std::string_view record);

struct Field {
    std::string text;
    std::size_t consumed;  // characters of the record text that the field took
};

// Splits the first field off a non-empty record text. Throws std::out_of_range for a quoted
// field whose quotes all cancel out in doubled pairs around other text.
Field SplitFirst(std::string_view record);

}  // namespace Ridgefell::CsvRecordRules
