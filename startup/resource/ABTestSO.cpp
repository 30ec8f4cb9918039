/*
 * Builds the A/B test settings from the JSON fields of a built-in asset and keeps the editing
 * choice TestTag consistent with the tag list.
 */
#include "startup/resource/ABTestSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace Ridgefell {
namespace {

constexpr const char* kRandomTag = "Random";

}  // namespace

std::shared_ptr<const ABTestSO> ABTestSO::LoadBuiltin() {
    const auto document = framework::AssetFiles::LoadBuiltin("ABTestSO", "ABTestSO");
    if (!document) return nullptr;
    auto asset = std::make_shared<ABTestSO>();
    // A missing field keeps the struct's default, but a single field of the wrong kind discards
    // the whole asset, so callers never get a half-filled one.
    try {
        asset->Enable = document->fields.value("Enable", asset->Enable);
        asset->Clear = document->fields.value("Clear", asset->Clear);
        asset->Tags = document->fields.value("Tags", asset->Tags);
        asset->TestTag = document->fields.value("TestTag", asset->TestTag);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning(std::string("ABTestSO has a field of the wrong kind: ") + error.what());
        return nullptr;
    }
    return asset;
}

std::vector<std::string> ABTestSO::GetTestTags() const {
    std::vector<std::string> tags{kRandomTag};
    tags.insert(tags.end(), Tags.begin(), Tags.end());
    return tags;
}

void ABTestSO::OnTagsChanged() {
    // With Tags {"A", "B"}, a TestTag of "C" becomes "Random" and "B" stays.
    if (std::find(Tags.begin(), Tags.end(), TestTag) == Tags.end()) TestTag = kRandomTag;
}

}  // namespace Ridgefell
