#pragma once
// The callbacks of an asynchronous asset load and the reasons a load fails.

#include <functional>
#include <memory>
#include <string>

#include "platform/framework/event/UserData.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace framework {

using Asset = std::shared_ptr<const AssetDocument>;

enum class LoadResourceStatus {
    Success,
    NotExist,         // the module knows no such asset
    NotReady,         // its resource has not been downloaded
    DependencyError,  // a dependency asset failed to load
    TypeError,        // the asset is of another type, or sits in a binary resource
    AssetError,       // its resource or its own text can not be read
};

// "Success", "NotExist", ... as the status reads in log texts.
const char* LoadResourceStatusName(LoadResourceStatus status);

struct LoadAssetCallbacks {
    // Asset name, the asset, seconds from the request, the request's user data.
    std::function<void(const std::string&, const Asset&, float, const UserData&)> LoadAssetSuccessCallback;
    // Asset name, status, error message, the request's user data.
    std::function<void(const std::string&, LoadResourceStatus, const std::string&, const UserData&)> LoadAssetFailureCallback;
};

}  // namespace framework
