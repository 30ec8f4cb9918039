#pragma once
// Developer switches set at launch from the debug configuration file; the scripts read them
// and may change them.

#include <optional>
#include <string>

namespace Ridgefell {

class DebugConfig {
public:
    DebugConfig() = delete;

    static inline bool EnableDebugByDebugConfigFile = false;  // developer features on
    static inline bool UseTestAdID = false;                   // test advert identifiers
    static inline std::optional<std::string> CountryCode;     // forced country code, none by default
};

}  // namespace Ridgefell
