#pragma once
// Copies of sample game assets (game/) in a fresh data folder, so that whatever the code writes
// beside them (e.g. build caches) lands there, with the folder as the application's data path.

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "platform/engine/Application.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

inline const std::string kParkGroundAsset = "Assets/Park/ParkGround.navsource";
inline const std::string kParkSceneAsset = "Assets/Scenes/Park.scene";

inline std::filesystem::path SourceGameFolder() {
    return std::filesystem::path(std::getenv("RIDGEFELL_SOURCE_DIR")) / "game";
}

// Copies the named asset files (asset paths) of the sample game into `folder` and makes it the
// data path.
inline void UseGameCopy(const TempFolder& folder, std::initializer_list<std::string> assets) {
    for (const auto& asset : assets) {
        const auto target = folder.path() / (asset + ".json");
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(SourceGameFolder() / (asset + ".json"), target);
    }
    engine::ApplicationInfo info;
    info.dataPath = folder.path().string();
    info.persistentDataPath = (folder.path() / "persistent").string();
    engine::Application::Configure(info);
}

}  // namespace testing_support
