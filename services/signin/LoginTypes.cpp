/*
 * Turns the server's raw bind numbers into distinct BindType values.
 */
#include "services/signin/LoginTypes.h"

#include <algorithm>

namespace LoginSDK {

std::vector<BindType> LoginResponse::GetBinds() const {
    std::vector<BindType> kinds;
    for (const int value : binds) {
        // The range test relies on BindType having no gaps: {3, 1, 3, 7} gives Apple, Google.
        if (value < static_cast<int>(BindType::Google) || value > static_cast<int>(BindType::Apple)) continue;
        const auto kind = static_cast<BindType>(value);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace LoginSDK
