#include "services/analytics/TrackingSDK.h"

#include "platform/engine/Log.h"

namespace Demo1::Runtime {

TrackingSDK& TrackingSDK::Instance() {
    static TrackingSDK instance;
    return instance;
}

void TrackingSDK::Init() {
    engine::Log::Warning("TrackingSDK.Init: the product-analytics gate is not built yet; the service is not started.");
}

}  // namespace Demo1::Runtime
