#pragma once
// The A/B information of the read-write folder's version list: its internal resource version
// and the A/B name it was built for. A/B switching by the list is not offered: EnableAB is
// always false.

#include <cstdint>
#include <string>

namespace framework {

struct ABInfo {
    std::int32_t InternalResourceVersion = 0;
    bool EnableAB = false;
    std::string ABName;
};

}  // namespace framework
