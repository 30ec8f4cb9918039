#pragma once
// The scene configuration asset: per scene serial, whether the scene opens. A plain record
// list kept by the scripts; main thread only.

#include <optional>
#include <vector>

namespace Ridgefell {

struct SceneConfig {
    int serial = 0;
    bool isOpenScene = true;
};

class SceneConfigAsset {
public:
    std::vector<SceneConfig> SceneConfigs;

    bool IsExist(int sceneSerial) const;
    // Appends (serial, open), also when a config with that serial exists.
    void AddSceneConfig(int sceneSerial);
    // The first config with that serial.
    std::optional<SceneConfig> GetSceneConfig(int sceneSerial) const;
    // True without a config of that serial.
    bool GetIsOpenScene(int sceneSerial) const;
};

}  // namespace Ridgefell
