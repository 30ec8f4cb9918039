/*
 * Keeps two fields read from the scene file until Start, so ReadEditorFields has to run first; the
 * key is stored before either Init, so both services start with it in place.
 */
#include "startup/launch/Launcher.h"

#include "platform/framework/scenefile/SceneFields.h"
#include "services/analytics/TrackingSDK.h"
#include "services/device/AppInfo.h"
#include "services/remoteconfig/AppServer.h"

namespace Demo1::Runtime {

void Launcher::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("useLocalData", useLocalData);
    fields.Read("decryptionKey", decryptionKey);
}

void Launcher::Start() {
    AppInfo::Instance().DecryptionKey = decryptionKey;
    AppServer::Instance().Init(useLocalData);
    TrackingSDK::Instance().Init();
}

}  // namespace Demo1::Runtime
