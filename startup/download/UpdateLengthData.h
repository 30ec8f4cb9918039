#pragma once
// The downloaded bytes of one resource during a resource update, kept by the download manager.

#include <string>

namespace Ridgefell {

class UpdateLengthData {
public:
    explicit UpdateLengthData(std::string name) : Name(std::move(name)) {}

    const std::string Name;
    int Length = 0;
};

}  // namespace Ridgefell
