#pragma once
// The error the geometry extensions raise when a random draw finds nothing to land on.

#include <stdexcept>

class ExtensionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
