#pragma once
// Errors of the crypto and encoding helpers, raised to their callers (the scripts receive them
// as script exceptions).

#include <stdexcept>

namespace Vostra {

// A cipher failed: wrong key or vector length, a partial block, invalid padding, a failed
// authentication.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not in the expected form: Base64, hexadecimal digits, a number.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace Vostra
