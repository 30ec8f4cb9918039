#pragma once
// The error the reflection helpers raise for misuse: a missing object, path or argument, an
// ambiguous look-up, a value of the wrong kind, or a script error inside the member reached.

#include <stdexcept>

class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
