#pragma once
// Raised when a caller passes a value outside the range that an operation accepts; names the
// offending parameter.

#include <stdexcept>
#include <string>

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(std::string paramName)
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};
