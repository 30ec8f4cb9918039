#pragma once
// A fresh engine (log echo off) whose application data folder ("game") and persistent-data
// folder ("persistent") lie in a temporary folder, and the asset files written into it. The
// engine is reset again when the helper goes.

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class DataFolderEngine {
public:
    DataFolderEngine() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        engine::ApplicationInfo info;
        info.dataPath = folder.File("game");
        info.persistentDataPath = folder.File("persistent");
        engine::Application::Configure(info);
    }
    ~DataFolderEngine() { engine::ResetEngine(); }
    DataFolderEngine(const DataFolderEngine&) = delete;
    DataFolderEngine& operator=(const DataFolderEngine&) = delete;

    // Writes the file of an asset path (<data folder>/<asset path>.json).
    void WriteAsset(const std::string& assetPath, const std::string& text) const {
        const auto file = folder.path() / "game" / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    TempFolder folder;
};

}  // namespace testing_support
