#pragma once
// The CSV reader's misuse error: a query before any read, on an empty table or with an index
// past the table, carrying the reader's own message. Malformed fields and negative or too
// large cell indices raise std::out_of_range.

#include <stdexcept>

namespace Ridgefell {

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ridgefell
