/*
 * Looks scenes up by serial with a linear search in GetSceneConfig, which the other two queries
 * rely on, so a later entry with a repeated serial has no effect on them.
 */
#include "startup/loaders/SceneConfigAsset.h"

#include <algorithm>

namespace Ridgefell {

bool SceneConfigAsset::IsExist(int sceneSerial) const { return GetSceneConfig(sceneSerial).has_value(); }

void SceneConfigAsset::AddSceneConfig(int sceneSerial) { SceneConfigs.push_back({sceneSerial, true}); }

// The result is a copy; changing it leaves SceneConfigs as it was.
std::optional<SceneConfig> SceneConfigAsset::GetSceneConfig(int sceneSerial) const {
    const auto found = std::find_if(SceneConfigs.begin(), SceneConfigs.end(),
                                    [sceneSerial](const SceneConfig& config) { return config.serial == sceneSerial; });
    if (found == SceneConfigs.end()) return std::nullopt;
    return *found;
}

bool SceneConfigAsset::GetIsOpenScene(int sceneSerial) const {
    const auto config = GetSceneConfig(sceneSerial);
    return !config || config->isOpenScene;
}

}  // namespace Ridgefell
