#pragma once
// Misuse of the script host by its callers, raised with the host's own message.

#include <stdexcept>

namespace Ridgefell {

class ScriptHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ridgefell
