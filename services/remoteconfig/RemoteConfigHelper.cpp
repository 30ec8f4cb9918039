/*
 * Builds the keys under which remote values are looked up, putting the application version into
 * two of them so that each version reads its own entries.
 */
#include "services/remoteconfig/RemoteConfigHelper.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/Application.h"

namespace Demo1::Runtime {
namespace {

std::string VersionInKey() {
    std::string version = engine::Application::version();
    // Version "1.4.2" becomes "1z4z2"; with resource version 7 the rules key is
    // "RulesKey_1z4z2_7".
    std::replace(version.begin(), version.end(), '.', 'z');
    return version;
}

}  // namespace

std::string RemoteConfigHelper::GetResourceJsonKey() { return "ResourceKey_" + VersionInKey(); }

std::string RemoteConfigHelper::GetRulesJsonKey(int resourceVersion) {
    return fmt::format("RulesKey_{0}_{1}", VersionInKey(), resourceVersion);
}

std::string RemoteConfigHelper::GetFilterKey() { return "TrackFilterConfig"; }

std::string RemoteConfigHelper::GetTDSDKEnableKey() { return "TD_SDK_Enable"; }

}  // namespace Demo1::Runtime
