#include "startup/procedures/ABTestSO.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace Ridgefell {

std::shared_ptr<const ABTestSO> ABTestSO::LoadBuiltin() {
    const auto document = framework::AssetFiles::LoadBuiltin("ABTestSO", "ABTestSO");
    if (!document) return nullptr;
    auto asset = std::make_shared<ABTestSO>();
    try {
        asset->Enable = document->fields.value("Enable", asset->Enable);
        asset->Clear = document->fields.value("Clear", asset->Clear);
        asset->Tags = document->fields.value("Tags", asset->Tags);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning(std::string("ABTestSO has a field of the wrong kind: ") + error.what());
        return nullptr;
    }
    return asset;
}

}  // namespace Ridgefell
