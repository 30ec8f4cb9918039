#pragma once
// Identifiers of the device and the application. Every value but newGuid is computed on first
// use and kept for the rest of the process.

#include <string>

namespace Vostra {

class VoIds {
public:
    VoIds() = delete;

    // A new random GUID on every read: 36 characters, lower-case hexadecimal with hyphens.
    static std::string newGuid();
    // The application (bundle) identifier.
    static std::string bundleID();
    // MD5 text of the device's unique id.
    static const std::string& deviceID();
    // MD5 text of the application identifier.
    static const std::string& appID();
    // MD5 text of company name, product name and application identifier, joined.
    static const std::string& appIDLocalized();
    // MD5 text of the application identifier followed by the version.
    static const std::string& versionID();

private:
    static std::string _deviceID;
    static std::string _appID;
    static std::string _appIDLocalized;
    static std::string _versionID;
};

}  // namespace Vostra
