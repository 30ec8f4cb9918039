#include "services/remoteconfig/AppServer.h"

#include "platform/engine/Log.h"

namespace Demo1::Runtime {

AppServer& AppServer::Instance() {
    static AppServer instance;
    return instance;
}

void AppServer::Init(bool /*uselocalData*/) {
    engine::Log::Warning("AppServer.Init: remote configuration is not built yet; the service is not started.");
}

}  // namespace Demo1::Runtime
