/*
 * Writes behavior trees as JSON into a temporary data folder, loads them as assets and runs them
 * frame by frame. The scripted leaf task notes its starts and updates in a journal shared by its
 * instances, so a test can compare the exact order in which composites reached their children. The
 * fixture must reset the engine, set the data path and register the task types before a tree is
 * loaded. Warnings and errors from the log are gathered for the tests of damaged assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/Composites.h"
#include "platform/behavior/TaskFields.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/TempFolder.h"

namespace tree_testing {

using engine::TaskStatus;

// A leaf that answers what its "answers" field lists, one entry per update, then its last one.
class Scripted : public engine::ActionTask {
public:
    // Static because the tree creates its tasks from the asset and the tests hold no pointer to
    // them. The fixture empties it, and a test that runs several trees empties it between runs.
    static inline std::vector<std::string> journal;
    std::string label;
    std::vector<std::string> answers;

protected:
    void ReadFields(const engine::TaskFields& fields) override {
        fields.Read("label", label);
        fields.Read("answers", answers);
    }
    void OnStart() override { journal.push_back(label + " start"); }
    TaskStatus OnUpdate() override {
        // The index is held at the last entry, so a task updated more often than it has answers
        // repeats the final one. With "R", "S" it gives R, S, S and so on. An empty list means
        // success.
        const auto& answer = answers.empty() ? std::string("S") : answers[std::min(step_++, answers.size() - 1)];
        journal.push_back(label + " " + answer);
        // Anything other than "S" or "F" counts as running, so "R" is a convention of the tests
        // and not a checked value.
        return answer == "S" ? TaskStatus::Success : answer == "F" ? TaskStatus::Failure : TaskStatus::Running;
    }

private:
    // OnStart leaves this alone, so a task restarted within one run carries on from where it was.
    // Starting from the first answer again takes a new run.
    std::size_t step_ = 0;
};

class TreeRuntimeTest : public ::testing::Test {
protected:
    TreeRuntimeTest() {
        engine::ResetEngine();
        engine::Log::SetEcho(false);
        engine::ApplicationInfo info;
        info.dataPath = folder.path().string();
        engine::Application::Configure(info);
        engine::RegisterBuiltinTaskTypes();
        engine::TaskTypes::Register<Scripted>();
        Scripted::journal.clear();
        // Collects whatever is above or below Info, not errors alone, so a warning is enough for a
        // damaged asset to count as reported.
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            if (entry.level != engine::LogLevel::Info) errors.push_back(entry.message);
        });
    }
    ~TreeRuntimeTest() override {
        // The listener captures this fixture, so it is removed before the reset and before the
        // members it writes to are destroyed.
        engine::Log::RemoveListener(listener);
        engine::ResetEngine();
        engine::Log::SetEcho(true);
    }
    std::shared_ptr<engine::TreeAsset> Write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories((folder.path() / path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it. The file carries ".json", while Load takes the path without
        // it.
        std::ofstream(folder.path() / (path + ".json")) << json;
        return engine::TreeAsset::Load(path);
    }
    engine::Handle<engine::BehaviorTree> Run(const std::shared_ptr<engine::TreeAsset>& asset) {
        auto tree = engine::SceneObject::Create("Tree")->AddComponent<engine::BehaviorTree>();
        // Automatic start is turned off before the asset is set, so the explicit EnableBehavior
        // below is what begins the run.
        tree->startWhenEnabled = false;
        tree->SetTreeAsset(asset);
        tree->EnableBehavior();
        return tree;
    }

    testing_support::TempFolder folder;
    engine::FrameDriver driver;
    std::vector<std::string> errors;
    std::size_t listener = 0;
};

TEST_F(TreeRuntimeTest, DamagedAssetsAreLoggedAndGiveNull) {
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"not a tree", R"({"$type": "TextAsset", "text": ""})"},
        {"no root", R"({"$type": "TreeAsset"})"},
        {"unknown task", R"({"$type": "TreeAsset", "root": {"type": "Nope"}})"},
        {"leaf with children", R"({"$type": "TreeAsset", "root": {"type": "engine::Wait", "children": [{"type": "engine::Wait"}]}})"},
        {"childless sequence", R"({"$type": "TreeAsset", "root": {"type": "engine::Sequence"}})"},
        {"two-child inverter", R"({"$type": "TreeAsset", "root": {"type": "engine::Inverter",
            "children": [{"type": "engine::Wait"}, {"type": "engine::Wait"}]}})"},
        {"bad variable", R"({"$type": "TreeAsset", "variables": [{"name": "a", "type": "Float", "value": "x"}],
            "root": {"type": "engine::Wait"}})"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Assets are shared by path, so each case gets a file of its own and cannot be answered by
        // an earlier load.
        EXPECT_FALSE(Write("Assets/Damaged" + std::to_string(index++), c.json));
        EXPECT_FALSE(errors.empty());
    }
}

TEST_F(TreeRuntimeTest, AssetsAreSharedByPathAndNamedAfterTheirPathByDefault) {
    // The JSON gives no name, so the last part of the path, "Idle", is used. The second load must
    // return the same object, not an equal one.
    auto asset = Write("Assets/Trees/Idle", R"({"$type": "TreeAsset", "root": {"type": "engine::Wait"}})");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "Idle");
    EXPECT_EQ(engine::TreeAsset::Load("Assets/Trees/Idle"), asset);
}

TEST_F(TreeRuntimeTest, CompositesStepTheirChildrenInTheSameTickUntilOneRuns) {
    const struct {
        const char* root;
        std::vector<std::string> journal;
        TaskStatus status;
    } cases[] = {
        {"engine::Sequence", {"a start", "a S", "b start", "b F"}, TaskStatus::Failure},
        {"engine::Selector", {"a start", "a S"}, TaskStatus::Success},
        {"engine::Parallel", {"a start", "a S", "b start", "b F"}, TaskStatus::Failure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        Scripted::journal.clear();
        auto asset = Write(std::string("Assets/Trees/") + c.root, std::string(R"({"$type": "TreeAsset", "root": {"type": ")") +
                                                                      c.root + R"(", "children": [
            {"type": "tree_testing::Scripted", "fields": {"label": "a", "answers": ["S"]}},
            {"type": "tree_testing::Scripted", "fields": {"label": "b", "answers": ["F"]}}]}})");
        ASSERT_TRUE(asset);
        auto tree = Run(asset);
        driver.Step(0.1f);
        EXPECT_EQ(Scripted::journal, c.journal);
        EXPECT_EQ(tree->ExecutionStatus(), c.status);
    }
}

TEST_F(TreeRuntimeTest, SharedFieldsLinkTheRunsVariablesAndEveryRunStartsFresh) {
    auto asset = Write("Assets/Trees/Loop", R"({"$type": "TreeAsset",
        "variables": [{"name": "times", "type": "Int", "value": 2}],
        "root": {"type": "engine::Repeater", "fields": {"count": {"$shared": "times"}}, "children": [
          {"type": "tree_testing::Scripted", "fields": {"label": "a", "answers": ["R", "S"]}}]}})");
    ASSERT_TRUE(asset);
    auto tree = Run(asset);
    // The count of 2 comes from the variable "times". The first round answers R then S; the second
    // starts the same task again and gets S at once, as its answers are used up. Six steps are
    // more than this needs, and the spare ones must add nothing to the journal.
    for (int i = 0; i < 6; ++i) driver.Step(0.1f);
    EXPECT_EQ(Scripted::journal, (std::vector<std::string>{"a start", "a R", "a S", "a start", "a S"}));
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    // A new run: its task answers from the first entry again.
    Scripted::journal.clear();
    tree->EnableBehavior();
    driver.Step(0.1f);
    EXPECT_EQ(Scripted::journal, (std::vector<std::string>{"a start", "a R"}));
    // Disabling stops the run while its task is still running: the next step adds no entry, and
    // the status turns to Inactive instead of success or failure.
    tree->DisableBehavior();
    driver.Step(0.1f);
    EXPECT_EQ(Scripted::journal.size(), 2u);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Inactive);
}

TEST_F(TreeRuntimeTest, WaitRunsForItsScaledTime) {
    auto asset = Write("Assets/Trees/Wait", R"({"$type": "TreeAsset", "root": {"type": "engine::Wait", "fields": {"waitTime": 0.5}}})");
    auto tree = Run(asset);
    int frames = 0;
    // The cap of 100 frames makes a wait that never ends fail the check below instead of hanging
    // the test.
    while (tree->IsRunning() && frames < 100) {
        driver.Step(0.1f);
        ++frames;
    }
    EXPECT_NEAR(frames, 6, 1);  // started in the first tick, done 0.5 s later
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

}  // namespace tree_testing
