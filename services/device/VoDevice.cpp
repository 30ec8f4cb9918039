/*
 * Answers questions about the device from the engine or a system file. Two values outlive a call:
 * the country code, cached in a static string, and the unique id, kept in VoPrefs. The hashed id
 * is built on the stored one, so asking for either first creates and saves the id.
 */
#include "services/device/VoDevice.h"

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "foundations/crypto/VoCrypto.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/io/WholeFile.h"
#include "services/ids/VoIds.h"

namespace Vostra {

namespace {

engine::NetworkReachability Reachability() { return engine::Application::internetReachability(); }

}  // namespace

std::string VoDevice::platform() {
    // The engine's number is the index, so an entry's position is its meaning: 8 gives iOS and 11
    // gives Android. Inserting or removing an entry would rename those after it; -1 and 32 fall
    // outside and give "Unknown".
    static constexpr std::array<const char*, 32> kNames = {
        "Editor", "OSX",     "Windows", "Unknown", "Unknown", "Unknown", "Unknown", "Editor",
        "iOS",    "Unknown", "Unknown", "Android", "Unknown", "Linux",   "Unknown", "Unknown",
        "Editor", "WebGL",   "Unknown", "Unknown", "Unknown", "Unknown", "Unknown", "Tizon",
        "PSP2",   "PS4",     "PSM",     "Xbox",    "Unknown", "Unknown", "Wii",     "tvOS"};
    const int number = engine::Application::runtimePlatform();
    return number >= 0 && number < static_cast<int>(kNames.size()) ? kNames[number] : "Unknown";
}

bool VoDevice::noNetwork() { return Reachability() == engine::NetworkReachability::NotReachable; }
bool VoDevice::isWifi() { return Reachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork; }
bool VoDevice::isCarrierData() {
    return Reachability() == engine::NetworkReachability::ReachableViaCarrierDataNetwork;
}
bool VoDevice::hasNetwork() { return isWifi() || isCarrierData(); }

std::string VoDevice::CountryCode() {
    // Once a code is cached, a change of region goes unnoticed until countryCode is cleared.
    if (countryCode.empty()) countryCode = GetCountryCode();
    return countryCode;
}

// The platform gives no hardware id here, so a first run generates one.
std::string VoDevice::GetUniqueID() {
    // The empty default makes a missing key and a stored empty text alike: both lead to a new id.
    std::string id = Ridgefell::VoPrefs::GetString(UNIQUE_ID, "");
    if (!id.empty()) return id;
    id = VoIds::newGuid();
    engine::Log::Info("Generate uuid for unique id of this device");
    Ridgefell::VoPrefs::SaveString(UNIQUE_ID, id);
    return id;
}

std::string VoDevice::GetUniqueIDInMD5() { return VoCrypto::MD5(GetUniqueID()); }

float VoDevice::GetBatteryLevel() {
    if (!engine::Application::onAndroid()) return 1.0f;
    try {
        std::int32_t percent = 0;
        // Text that is not an integer throws here to share the fallback of a failed read: one
        // warning and a full battery. A text of 85 gives 0.85.
        if (!engine::NumberText::TryParseInt32(engine::WholeFile::Read(batteryCapacityPath, engine::FileKind::Config),
                                               percent, engine::Culture::Invariant()))
            throw std::runtime_error("not an integer: " + batteryCapacityPath);
        return static_cast<float>(percent) / 100.0f;
    } catch (const std::exception& failure) {
        engine::Log::Warning(std::string("Failed to read android battery level; ") + failure.what());
        return 1.0f;
    }
}

std::string VoDevice::GetCountryCode() {
    return engine::Application::onAndroid() ? engine::Application::regionCode() : "US";
}

}  // namespace Vostra
