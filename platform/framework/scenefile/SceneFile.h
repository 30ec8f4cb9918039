#pragma once
// Scene files: a scene is the JSON file of its asset path (AssetFiles.h), e.g. the asset
// "Assets/Scenes/Launch.scene" is <data folder>/Assets/Scenes/Launch.scene.json, and the scene
// is named after the path's last part without its extension ("Launch"). The file:
//
//     {"$type": "Scene", "objects": [
//         {"name": "GameFramework", "active": true, "position": [0, 0, 0], "rotation": [0, 90, 0],
//          "components": [{"type": "framework::BaseComponent", "fields": {...}}],
//          "children": [ ...objects... ]}]}
//
// "position" and "rotation" (Euler angles in degrees) are local to the parent and may be left out,
// as may "tag" (a text, "Untagged" by default) and "layer" (a layer name, "Default" by default).
// Components are created by their registered type name (SceneTypeRegistry.h) and read their
// "fields" (SceneFields.h) before the scene's components awake; references name objects of the
// same scene by path, so a field may refer to an object that comes later in the file.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace framework {

class SceneFile {
public:
    SceneFile() = delete;

    // Loads the scene. A missing or malformed file is logged as an error and loads nothing (the
    // loaded scenes stay); an unknown component type is logged and left out.
    static engine::Handle<engine::Scene> Load(const std::string& assetPath,
                                              engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // A new object made from an asset that holds one object as a scene file's objects are
    // written (its "name", "active", "components" and "children" beside the asset's "$type"),
    // under `parent` (a root of the active scene when null). Empty, logged, for any other asset.
    static engine::Handle<engine::SceneObject> Instantiate(const AssetDocument& asset,
                                                           engine::Transform* parent = nullptr);
};

}  // namespace framework
