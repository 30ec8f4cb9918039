#pragma once
// Device facts: the device's unique id, kept in the preferences.

#include <string>

namespace Vostra {

class VoDevice {
public:
    VoDevice() = delete;

    // Preference key of the unique id.
    static inline const std::string UNIQUE_ID = "UniqueID";

    // The stored unique id; the first time, a new GUID, stored for later runs.
    static std::string GetUniqueID();
    // VoCrypto.MD5 of the unique id.
    static std::string GetUniqueIDInMD5();
};

}  // namespace Vostra
