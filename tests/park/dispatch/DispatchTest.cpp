// Trips through the path groups of a scene file, and the point-to-point route store.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "park/dispatch/MountainBikeDispatchManager.h"
#include "park/dispatch/PointDispatchManager.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using Ridgefell::MountainBikeDispatchManager;
using Ridgefell::PathParent;

// The innermost braces make a JSON object and the layer around them a one-element array, which is
// the shape used for components throughout this scene. With one layer less, components would be an
// object.
json PathObject(const std::string& name) {
    return {{"name", name}, {"components", {{{"type", "engine::WaypointPath"}}}}};
}

// A group of six children (slots 0 to 5); a MoveNext group's children have six children each.
json Group(const std::string& name, PathParent::Type type) {
    json children = json::array();
    for (int i = 0; i < 6; ++i) {
        // A MoveNext child is a row picked by the start slot, and its own children are picked by
        // the target slot. M23 is therefore the path from slot 2 to slot 3.
        if (type != PathParent::Type::MoveNext) {
            children.push_back(PathObject(name + std::to_string(i)));
            continue;
        }
        json row = json::array();
        for (int j = 0; j < 6; ++j) row.push_back(PathObject(name + std::to_string(i) + std::to_string(j)));
        children.push_back({{"name", "Row" + std::to_string(i)}, {"children", row}});
    }
    // A None group has no slots. Its six children are replaced by two plain paths, a and b, and a
    // trip takes both in this order.
    if (type == PathParent::Type::None) children = {PathObject(name + "a"), PathObject(name + "b")};
    return {{"name", name},
            {"components", {{{"type", "Ridgefell::PathParent"}, {"fields", {{"type", static_cast<int>(type)}}}}}},
            {"children", children}};
}

// The order of groups is the order in which the trip runs through them. Each entry refers to its
// group by scene path, so it resolves only for groups placed directly under the Dispatch object.
json Trip(const std::string& from, const std::string& to, const std::vector<std::string>& groups) {
    json list = json::array();
    for (const auto& group : groups) list.push_back({{"$object", "Dispatch/" + group}});
    return {{"from", from}, {"to", to}, {"list", list}};
}

class DispatchTest : public ::testing::Test {
protected:
    // The members folder and log are initialised before this body runs, although they are declared
    // further down, so folder can already supply the data path. That path has to be set before
    // LoadDispatch, which loads its scene relative to it.
    DispatchTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        engine::ApplicationInfo info;
        info.dataPath = folder.File("game");
        engine::Application::Configure(info);
        Ridgefell::RegisterParkSceneTypes();
    }
    // The body runs before the members are destroyed, so the engine is reset while the temporary
    // folder and the log capture still exist.
    ~DispatchTest() override {
        engine::ResetEngine();
        engine::Log::SetEcho(false);
    }

    // ASSERT_TRUE needs a function returning void. When it fails it leaves only this helper, and
    // the calling test carries on without a loaded scene.
    void LoadDispatch(const json& configs) {
        // The manager and its curve component sit on the same object, and the four groups L, M, E
        // and N are children of it. The configs vary per test while the groups stay the same.
        const json scene = {
            {"$type", "Scene"},
            {"objects",
             {{{"name", "Dispatch"},
               {"components",
                {{{"type", "Ridgefell::MountainBikeDispatchManager"}, {"fields", {{"configs", configs}}}},
                 {{"type", "Ridgefell::PathAnimationCurve"},
                  {"fields", {{"decelerateForwardCurve", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}}}}}},
               {"children",
                {Group("L", PathParent::Type::Leave), Group("M", PathParent::Type::MoveNext),
                 Group("E", PathParent::Type::Enter), Group("N", PathParent::Type::None)}}}}}};
        const auto path = folder.path() / "game/Assets/Scenes/Dispatch.scene.json";
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it. The folders are made first because a stream does not
        // create them.
        std::ofstream(path) << scene.dump();
        ASSERT_TRUE(framework::SceneFile::Load("Assets/Scenes/Dispatch.scene"));
    }
    static std::vector<std::string> Names(const std::vector<engine::Handle<engine::WaypointPath>>& paths) {
        std::vector<std::string> names;
        for (const auto& path : paths) names.push_back(path->name());
        return names;
    }
    // Both the lookup and the component are dereferenced unchecked, so the scene must have been
    // loaded and the name must be one of its groups.
    PathParent& GroupOf(const std::string& name) {
        return *engine::SceneObject::Find("Dispatch/" + name)->GetComponent<PathParent>();
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(DispatchTest, ATripTakesTheStartSlotForItsFirstGroupAndTheTargetSlotAfter) {
    LoadDispatch(json::array({Trip("Gate", "Lift", {"L", "M", "E"}), Trip("Lift", "Gate", {"N", "M"})}));
    const auto manager = MountainBikeDispatchManager::Instance();
    ASSERT_TRUE(manager);
    // L is left from start slot 2, giving L2. From then on the target slot 5 stands for both ends,
    // so M gives row 5, column 5, and E gives E5.
    EXPECT_EQ(Names(manager->GetPath("Gate", 2, "Lift", 5)), (std::vector<std::string>{"L2", "M55", "E5"}));
    // After a None group the start slot is 0.
    EXPECT_EQ(Names(manager->GetPath("Lift", 3, "Gate", 4)), (std::vector<std::string>{"Na", "Nb", "M04"}));
    ASSERT_TRUE(manager->_PathAnimationCurve);
    // The value halfway between the keys 1 and 0 is 0.5 for a straight line and for a symmetric
    // ease alike, so this checks that the curve was loaded, not its exact shape.
    EXPECT_FLOAT_EQ(manager->_PathAnimationCurve->decelerateForwardCurve.Evaluate(0.5f), 0.5f);
}

TEST_F(DispatchTest, UnknownPairsAndMissingIdsFailToTheCaller) {
    LoadDispatch(json::array({Trip("Gate", "Lift", {"L", "M", "E"})}));
    const auto manager = MountainBikeDispatchManager::Instance();
    // Trips have a direction: configuring Gate to Lift does not provide Lift to Gate.
    EXPECT_THROW(manager->GetPath("Lift", 0, "Gate", 0), std::out_of_range);
    EXPECT_THROW(manager->GetPath("Gate", 2, "Lift", 9), std::out_of_range);  // MoveNext has no slot 9
    // The message says that getting the path failed. It shows 9 as the start too, because the
    // first group has already replaced start slot 2 with the target. L2 was found, yet the caller
    // gets an exception, not a partial trip.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "获取路径出错,Parent:M,type:MoveNext,from:9,to:9"));
}

TEST_F(DispatchTest, APairGivenTwiceStopsTheSetUpAtTheSecondEntry) {
    // The third entry repeats the key A_B. The entries before it stay usable and the first A to B
    // trip keeps its group N, but the set-up ends there, so E to F is never registered.
    LoadDispatch(json::array({Trip("A", "B", {"N"}), Trip("C", "D", {"N"}), Trip("A", "B", {"E"}), Trip("E", "F", {"N"})}));
    const auto manager = MountainBikeDispatchManager::Instance();
    EXPECT_EQ(Names(manager->GetPath("A", 0, "B", 0)), (std::vector<std::string>{"Na", "Nb"}));
    EXPECT_NO_THROW(manager->GetPath("C", 0, "D", 0));
    EXPECT_THROW(manager->GetPath("E", 0, "F", 0), std::out_of_range);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key: A_B"));
}

TEST_F(DispatchTest, GroupsAnswerTheirIdsAndTargetCounts) {
    LoadDispatch(json::array());
    EXPECT_EQ(GroupOf("E").Keys(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(GroupOf("N").Keys(), (std::vector<int>{0}));
    struct Case {
        const char* group;
        int count;
    };
    // Enter offers six targets. Leave counts one because its path depends on the start slot alone,
    // and None counts one for its single id 0. MoveNext is not supported by this count: it logs a
    // wrong type error and answers 0.
    for (const Case& c : {Case{"N", 1}, Case{"E", 6}, Case{"L", 1}, Case{"M", 0}}) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(GroupOf(c.group).ToIdsCount(), c.count);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "错误的类型:MoveNext"));
    // Enter looks up the target slot, Leave the start slot.
    EXPECT_EQ(Names(*GroupOf("E").GetPath(1, 3)), (std::vector<std::string>{"E3"}));
    EXPECT_EQ(Names(*GroupOf("L").GetPath(1, 3)), (std::vector<std::string>{"L1"}));
}

TEST_F(DispatchTest, WithoutAManagerTheInstanceIsEmptyAndSearchedForAgain) {
    // A failed search must not be remembered. The manager loaded afterwards has to be found by the
    // next call without a reset in between.
    EXPECT_FALSE(MountainBikeDispatchManager::Instance());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cannot find singleton instance of MountainBikeDispatchManager in scene"));
    LoadDispatch(json::array());
    EXPECT_TRUE(MountainBikeDispatchManager::Instance());
}

TEST(PointDispatchManager, SavesRoutesThroughNamedPointsAndRewritesTheSameRoute) {
    // This test has no fixture, so it resets the engine itself, here and at its end.
    engine::ResetEngine();
    auto store = engine::SceneObject::Create("Routes");
    auto points = engine::SceneObject::Create("PathPoint");
    points->transform().SetParent(&store->transform());
    for (const char* name : {"P1", "P2", "P3"}) engine::SceneObject::Create(name)->transform().SetParent(&points->transform());
    auto manager = store->AddComponent<Ridgefell::PointDispatchManager>();

    engine::LogCapture log;
    // Place and slot are the same at both ends, so the save is refused with an error and nothing
    // is stored. Gate 1 to Gate 2 below is allowed because the slots differ.
    manager->SaveData("Gate", 1, "Gate", 1, "P1");
    EXPECT_TRUE(manager->GetPoints().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " 起点个终点位置相同 "));

    manager->SaveData("Gate", 1, "Gate", 2, "P1.P2");
    manager->SaveData("Gate", 1, "Lift", 1, "P3");
    // Both ends match the first save, so this replaces the path of entry 0 and adds no third
    // entry. Splitting at the dots gives P3, an empty name, Nowhere and P1. The two names without
    // a point keep their places as empty handles, hence four elements.
    manager->SaveData("Gate", 1, "Gate", 2, "P3..Nowhere.P1");
    ASSERT_EQ(manager->GetPoints().size(), 2u);
    const auto& route = manager->GetPoints()[0].path;
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0]->name(), "P3");
    EXPECT_FALSE(route[1]);
    EXPECT_FALSE(route[2]);
    EXPECT_EQ(route[3]->name(), "P1");
    EXPECT_EQ(manager->GetPoints()[1].End, "Lift");
    engine::ResetEngine();
}

}  // namespace
