#pragma once
// Raised when a caller asks the framework for something it does not offer, such as a request
// method other than GET, POST and PUT.

#include <stdexcept>

namespace framework {

class NotSupportedException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace framework
