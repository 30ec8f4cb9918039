#pragma once
// Device facts for the game and the scripts: the platform's name, network reachability, the
// device's unique id (kept in the preferences), battery level, microphone and country. Every
// value comes from the engine's application facts (Application.h) or the device; a fact that
// cannot be read falls back (a new GUID, battery 1, empty country) and never throws. Main thread
// only.

#include <string>

namespace Vostra {

class VoDevice {
public:
    VoDevice() = delete;

    // Preference key of the unique id.
    static inline const std::string UNIQUE_ID = "UniqueID";
    // Cache of GetCountryCode; empty until a code was read.
    static inline std::string countryCode;
    // The text file whose integer is the battery's charge in percent (on Android).
    static inline std::string batteryCapacityPath = "/sys/class/power_supply/battery/capacity";

    // The name of the engine's runtime-platform number; "Unknown" for a number without one.
    static std::string platform();
    static bool noNetwork();
    static bool hasNetwork();
    static bool isWifi();
    static bool isCarrierData();
    // The cached country code, asked for again while it is empty.
    static std::string CountryCode();

    // The stored unique id; the first time, a new GUID, stored for later runs.
    static std::string GetUniqueID();
    // VoCrypto.MD5 of the unique id.
    static std::string GetUniqueIDInMD5();
    // 0..1; on Android read from batteryCapacityPath, 1 when that fails and elsewhere.
    static float GetBatteryLevel();
    static bool CheckMicrophone() { return true; }
    // The device region's code on Android (empty when there is none), "US" elsewhere.
    static std::string GetCountryCode();
};

}  // namespace Vostra
