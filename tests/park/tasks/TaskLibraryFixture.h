#pragma once
// Runs one-sequence trees of library tasks as a behaviour: the tree's variables and tasks are
// given as JSON, capture tasks copy variables out of the run, and the bridge slots the tasks
// call are cleared after each test.

#include <string>
#include <vector>

#include "park/behavior/Behavior.h"
#include "platform/behavior/TaskFields.h"
#include "startup/bridge/TSBridge.h"
#include "tests/park/behavior/BehaviorFixture.h"
#include "tests/support/BridgeSlots.h"

namespace task_testing {

// Records the value of its field "Value" each time it starts.
template <class T>
class Capture : public engine::ActionTask {
public:
    static inline std::vector<T> seen;
    engine::Shared<T> Value;

protected:
    void ReadFields(const engine::TaskFields& fields) override { fields.Read("Value", Value); }
    void OnStart() override { seen.push_back(Value.Value()); }
};
class CaptureInt : public Capture<int> {};
class CaptureFloat : public Capture<float> {};
class CaptureBool : public Capture<bool> {};
class CaptureText : public Capture<std::string> {};
class CaptureVector : public Capture<engine::Vector3> {};
class CaptureObject : public Capture<engine::Handle<engine::SceneObject>> {};

// A capture task of `kind` ("Int", "Float", ...) reading the variable `variable`.
inline std::string CaptureOf(const std::string& kind, const std::string& variable) {
    return R"({"type": "task_testing::Capture)" + kind + R"(", "fields": {"Value": {"$shared": ")" + variable + R"("}}})";
}

// A task that runs on until the behaviour ends.
inline const std::string kHold = R"({"type": "behavior_testing::ProbeTask"})";

class TaskLibraryFixture : public behavior_testing::BehaviorFixture {
protected:
    TaskLibraryFixture() {
        engine::TaskTypes::Register<CaptureInt>();
        engine::TaskTypes::Register<CaptureFloat>();
        engine::TaskTypes::Register<CaptureBool>();
        engine::TaskTypes::Register<CaptureText>();
        engine::TaskTypes::Register<CaptureVector>();
        engine::TaskTypes::Register<CaptureObject>();
        warningListener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
        });
    }
    ~TaskLibraryFixture() override {
        engine::Log::RemoveListener(warningListener);
        CaptureInt::seen.clear();
        CaptureFloat::seen.clear();
        CaptureBool::seen.clear();
        CaptureText::seen.clear();
        CaptureVector::seen.clear();
        CaptureObject::seen.clear();
        testing_support::EmptyEveryBridgeSlot();
    }

    struct Tree {
        std::string name;
        std::string variables;  // a JSON array
        std::string tasks;      // JSON objects, comma-separated, run in a sequence
    };
    // Writes the trees and starts the behaviour manager with them.
    void StartTrees(const std::vector<Tree>& trees) {
        std::vector<std::string> paths;
        for (const auto& tree : trees) {
            paths.push_back("Assets/Trees/" + tree.name);
            WriteTree(paths.back(), R"({"$type": "TreeAsset", "name": ")" + tree.name + R"(", "variables": )" +
                                        tree.variables + R"(, "root": {"type": "engine::Sequence", "children": [)" +
                                        tree.tasks + "]}}");
        }
        manager = StartManager({"Visit"}, paths);
    }
    // Starts a behaviour of the tree `name`, then steps `frames` frames.
    engine::Handle<BehaviorLogic::Behavior> Begin(const std::string& name,
                                                  std::shared_ptr<BehaviorLogic::BehaviorInfo> info, int frames = 1,
                                                  BehaviorLogic::Behavior::FinishCallback onFinish = nullptr) {
        auto behavior = manager->StartBehavior("Visit", name, std::move(info), std::move(onFinish));
        Frames(frames);
        return behavior;
    }
    // One tree, started at once.
    engine::Handle<BehaviorLogic::Behavior> Run(const std::string& variables, const std::string& tasks,
                                                std::shared_ptr<BehaviorLogic::BehaviorInfo> info, int frames = 1,
                                                BehaviorLogic::Behavior::FinishCallback onFinish = nullptr) {
        StartTrees({{"Library", variables, tasks}});
        return Begin("Library", std::move(info), frames, std::move(onFinish));
    }
    std::shared_ptr<BehaviorLogic::BehaviorInfo> Area(std::string category, int serial, std::string subtype) {
        auto info = InfoFor({engine::SceneObject::Create("Tourist")});
        info->Category = std::move(category);
        info->Serial = serial;
        info->Subtype = std::move(subtype);
        return info;
    }

    engine::Handle<BehaviorLogic::BTManager> manager;
    std::vector<std::string> warnings;
    std::size_t warningListener = 0;
};

}  // namespace task_testing
