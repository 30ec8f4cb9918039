#pragma once
// A fresh engine with the framework's resource component in editor resource mode, tree assets
// written as files of a temporary data folder, a behaviour manager with the given types and
// trees, a frame driver stepping 1/30 s frames and the error log captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "park/behavior/BTManager.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "startup/entry/GameEntry.h"
#include "tests/support/TempFolder.h"

namespace behavior_testing {

inline constexpr float kFrame = 1.0f / 30;

// A task whose steps the test writes: `onStart` and `onUpdate` (default: Success).
class ProbeTask : public engine::ActionTask {
public:
    static inline std::function<void(ProbeTask&)> onStart;
    static inline std::function<engine::TaskStatus(ProbeTask&)> onUpdate;
    int starts = 0;

protected:
    void OnStart() override {
        ++starts;
        if (onStart) onStart(*this);
    }
    engine::TaskStatus OnUpdate() override { return onUpdate ? onUpdate(*this) : engine::TaskStatus::Success; }
};

class BehaviorFixture : public ::testing::Test {
protected:
    BehaviorFixture() {
        engine::ApplicationInfo info;
        info.dataPath = folder.path().string();
        info.persistentDataPath = (folder.path() / "persistent").string();
        engine::Application::Configure(info);
        Ridgefell::RegisterParkSceneTypes();
        engine::TaskTypes::Register<ProbeTask>();
        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::ResourceComponent>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
        });
    }
    ~BehaviorFixture() override {
        engine::Log::RemoveListener(listener);
        ProbeTask::onStart = nullptr;
        ProbeTask::onUpdate = nullptr;
        engine::ResetEngine();
        engine::Log::SetEcho(true);
    }

    // Writes a tree asset file named after its asset path.
    void WriteTree(const std::string& assetPath, const std::string& json) {
        const auto file = folder.path() / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // A one-task tree: {"$type": "TreeAsset", "name": name, "root": root}.
    void WriteTree(const std::string& assetPath, const std::string& name, const std::string& root) {
        WriteTree(assetPath, R"({"$type": "TreeAsset", "name": ")" + name + R"(", "root": )" + root + "}");
    }
    // The manager, started with these types and trees after one frame.
    engine::Handle<BehaviorLogic::BTManager> StartManager(std::vector<std::string> types,
                                                        std::vector<std::string> configs) {
        auto manager = engine::SceneObject::Create("BTManager")->AddComponent<BehaviorLogic::BTManager>();
        manager->BehaviorTypes = std::move(types);
        manager->Configs = std::move(configs);
        Frames(1);
        return manager;
    }
    std::shared_ptr<BehaviorLogic::BehaviorInfo> InfoFor(std::vector<engine::Handle<engine::SceneObject>> actors) {
        auto info = std::make_shared<BehaviorLogic::BehaviorInfo>();
        info->Actors = std::move(actors);
        info->ActorSpeed = 2.0f;
        return info;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(kFrame);
    }
    bool Logged(const std::string& message) const {
        return std::find(errors.begin(), errors.end(), message) != errors.end();
    }

    struct FreshEngine {
        FreshEngine() {
            engine::ResetEngine();
            engine::Log::SetEcho(false);
        }
    } fresh;
    testing_support::TempFolder folder;
    engine::FrameDriver driver;
    std::vector<std::string> errors;
    std::size_t listener = 0;
};

}  // namespace behavior_testing
