#pragma once
// A game folder of its own (the environment configuration and a script bundle as asset
// files), a scene with the framework's base and resource components (editor resource mode)
// and the entry component, and a procedure machine holding the script-launch procedure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/script/ScriptEnv.h"
#include "startup/entry/GameEntry.h"
#include "startup/scripthost/ProcedureLaunchTsEnv.h"
#include "tests/support/TempFolder.h"

namespace scripthost_testing {

inline const std::string kBundleAsset = "Assets/Scripts/bundle.txt";
inline const std::string kProcedure = "Ridgefell::ProcedureLaunchTsEnv";

class ScriptHostTest : public ::testing::Test {
protected:
    ScriptHostTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        Configure(false);
        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::ResourceComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        driver.Step(1.0f / 60);  // the entry component starts
    }
    ~ScriptHostTest() override {
        if (machine) machine->Shutdown();
        engine::ResetEngine();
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

    // Enters the procedure of a fresh machine and runs `frames` frames after the one in which
    // the bundle loads.
    void Launch(int frames = 0) {
        if (machine) machine->Shutdown();
        machine = std::make_unique<framework::ProcedureMachine>();
        auto owned = std::make_unique<Ridgefell::ProcedureLaunchTsEnv>();
        procedure = owned.get();
        machine->AddState(kProcedure, std::move(owned));
        machine->Start(kProcedure);
        Update(frames + 1);
    }
    // Frames of the scene (the resource component answers loads) and of the machine.
    void Update(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.Step(1.0f / 60);
            machine->Update(1.0f / 60, 1.0f / 60);
        }
    }

    script::ScriptEnv* Env() const { return procedure ? procedure->Env() : nullptr; }
    std::string Eval(const std::string& code) const { return Env()->Eval(code, "test").As<std::string>(); }

    testing_support::TempFolder game;
    engine::FrameDriver driver;
    engine::LogCapture log;
    std::unique_ptr<framework::ProcedureMachine> machine;
    Ridgefell::ProcedureLaunchTsEnv* procedure = nullptr;
};

}  // namespace scripthost_testing
