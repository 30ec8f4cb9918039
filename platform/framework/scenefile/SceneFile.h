#pragma once
// Scene files: a scene is the JSON file of its asset path (AssetFiles.h), e.g. the asset
// "Assets/Scenes/Launch.scene" is <data folder>/Assets/Scenes/Launch.scene.json, and the scene
// is named after the path's last part without its extension ("Launch"). The file:
//
//     {"$type": "Scene", "objects": [
//         {"name": "GameFramework", "active": true,
//          "components": [{"type": "framework::BaseComponent", "fields": {...}}],
//          "children": [ ...objects... ]}]}
//
// Components are created by their registered type name (SceneTypeRegistry.h) and read their
// "fields" (SceneFields.h) before the scene's components awake; references name objects of the
// same scene by path, so a field may refer to an object that comes later in the file.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace framework {

class SceneFile {
public:
    SceneFile() = delete;

    // Loads the scene. A missing or malformed file is logged as an error and loads nothing (the
    // loaded scenes stay); an unknown component type is logged and left out.
    static engine::Handle<engine::Scene> Load(const std::string& assetPath,
                                              engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
};

}  // namespace framework
