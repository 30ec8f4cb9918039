#include "services/ids/VoIds.h"

#include <fmt/format.h>

#include "foundations/crypto/Digests.h"
#include "foundations/crypto/VoCrypto.h"
#include "platform/engine/Application.h"
#include "services/device/VoDevice.h"

namespace Vostra {
namespace {

const std::string& Cached(std::string& slot, std::string (*compute)()) {
    if (slot.empty()) slot = compute();
    return slot;
}

}  // namespace

std::string VoIds::_deviceID;
std::string VoIds::_appID;
std::string VoIds::_appIDLocalized;
std::string VoIds::_versionID;

std::string VoIds::newGuid() {
    Bytes b = Digests::SecureRandom(16);
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return fmt::format("{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-"
                       "{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
                       b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                       b[12], b[13], b[14], b[15]);
}

std::string VoIds::bundleID() { return engine::Application::identifier(); }

const std::string& VoIds::deviceID() {
    return Cached(_deviceID, [] { return VoDevice::GetUniqueIDInMD5(); });
}

const std::string& VoIds::appID() {
    return Cached(_appID, [] { return VoCrypto::MD5(engine::Application::identifier()); });
}

const std::string& VoIds::appIDLocalized() {
    return Cached(_appIDLocalized, [] {
        return VoCrypto::MD5(engine::Application::companyName() + engine::Application::productName() +
                             engine::Application::identifier());
    });
}

const std::string& VoIds::versionID() {
    return Cached(_versionID, [] {
        return VoCrypto::MD5(engine::Application::identifier() + engine::Application::version());
    });
}

}  // namespace Vostra
