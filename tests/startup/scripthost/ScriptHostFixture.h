#pragma once
// A game folder of its own (the environment configuration and a script bundle as asset
// files) and a procedure machine holding the script-launch procedure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/script/ScriptEnv.h"
#include "startup/scripthost/ProcedureLaunchTsEnv.h"
#include "tests/support/TempFolder.h"

namespace scripthost_testing {

inline const std::string kBundleAsset = "Assets/Scripts/bundle.txt";
inline const std::string kProcedure = "Ridgefell::ProcedureLaunchTsEnv";

class ScriptHostTest : public ::testing::Test {
protected:
    ScriptHostTest() {
        engine::Log::SetEcho(false);
        Configure(false);
    }
    ~ScriptHostTest() override {
        if (machine) machine->Shutdown();
        engine::Application::Configure({});
        engine::Log::SetEcho(true);
    }

    void Configure(bool isEditor) {
        engine::ApplicationInfo info;
        info.dataPath = game.path().string();
        info.persistentDataPath = game.File("persistent");
        info.isEditor = isEditor;
        engine::Application::Configure(info);
    }

    void WriteAsset(const std::string& assetPath, const nlohmann::json& asset) const {
        const auto file = game.path() / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << asset.dump(2);
    }
    void WriteConfig(nlohmann::json fields) const {
        fields["$type"] = "TsEnvConfig";
        WriteAsset("Resources/Env/TsEnvConfig", fields);
    }
    void WriteBundle(const std::string& text) const {
        WriteAsset(kBundleAsset, {{"$type", "TextAsset"}, {"text", text}});
    }

    // Enters the procedure of a fresh machine and runs `frames` updates.
    void Launch(int frames = 0) {
        if (machine) machine->Shutdown();
        machine = std::make_unique<framework::ProcedureMachine>();
        auto owned = std::make_unique<Ridgefell::ProcedureLaunchTsEnv>();
        procedure = owned.get();
        machine->AddState(kProcedure, std::move(owned));
        machine->Start(kProcedure);
        Update(frames);
    }
    void Update(int frames) {
        for (int i = 0; i < frames; ++i) machine->Update(1.0f / 60, 1.0f / 60);
    }

    script::ScriptEnv* Env() const { return procedure ? procedure->Env() : nullptr; }
    std::string Eval(const std::string& code) const { return Env()->Eval(code, "test").As<std::string>(); }

    testing_support::TempFolder game;
    engine::LogCapture log;
    std::unique_ptr<framework::ProcedureMachine> machine;
    Ridgefell::ProcedureLaunchTsEnv* procedure = nullptr;
};

}  // namespace scripthost_testing
