#pragma once
// Install facts. So far only the key of the install-referrer campaign record, which the
// launcher sets at start-up.

#include <string>

namespace Demo1::Runtime {

class AppInfo {
public:
    static AppInfo& Instance();

    // Hexadecimal form of the AES key of the install-referrer campaign record.
    std::string DecryptionKey;

private:
    AppInfo() = default;
};

}  // namespace Demo1::Runtime
