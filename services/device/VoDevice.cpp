#include "services/device/VoDevice.h"

#include "foundations/crypto/VoCrypto.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Log.h"
#include "services/ids/VoIds.h"

namespace Vostra {

// The platform gives no hardware id here, so a first run generates one.
std::string VoDevice::GetUniqueID() {
    std::string id = Ridgefell::VoPrefs::GetString(UNIQUE_ID, "");
    if (!id.empty()) return id;
    id = VoIds::newGuid();
    engine::Log::Info("Generate uuid for unique id of this device");
    Ridgefell::VoPrefs::SaveString(UNIQUE_ID, id);
    return id;
}

std::string VoDevice::GetUniqueIDInMD5() { return VoCrypto::MD5(GetUniqueID()); }

}  // namespace Vostra
