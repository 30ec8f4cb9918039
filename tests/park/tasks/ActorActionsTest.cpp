/*
 * Runs behaviour tasks that look up, hide or report on an actor's parts, against a small object
 * tree built by hand below the area's first actor. A test writes its tasks as JSON and starts them
 * on the area. Where a task yields a value, it goes into a shared variable, and a capture task
 * behind it copies that variable into a static `seen` list for the test to compare. Child objects,
 * components and callbacks are put in place before the tree starts, since the tasks read them
 * while it runs.
 */
#include <gtest/gtest.h>

#include "park/props/ActorNodeComponent.h"
#include "tests/park/tasks/TaskLibraryFixture.h"

namespace task_testing {
namespace {

using engine::Handle;
using engine::SceneObject;

class ActorActionsTest : public TaskLibraryFixture {
protected:
    // An object named `name` at `path` below `root` ("a/b"), made as needed.
    Handle<SceneObject> Under(const Handle<SceneObject>& root, const std::string& path) {
        // Walks the path part by part: "a/b" gives "a" from 0 to 1, then `begin` becomes 2 and "b"
        // ends at 3, the size. The next `begin` is 4, past the size, which ends the loop. Parts
        // that exist are reused, so Bike01 and Bike02 end up below the same model node.
        engine::Transform* at = &root->transform();
        std::size_t begin = 0;
        while (begin <= path.size()) {
            const auto end = std::min(path.find('/', begin), path.size());
            const auto part = path.substr(begin, end - begin);
            auto* next = at->Find(part);
            if (!next) {
                auto made = SceneObject::Create(part);
                made->transform().SetParent(at, false);
                next = &made->transform();
            }
            at = next;
            begin = end + 1;
        }
        return Handle<SceneObject>::From(&at->sceneObject());
    }
};

constexpr const char* kBikeVariable = R"([{"name": "Bike", "type": "Object"}])";

// `type` is pasted into the JSON as it stands, so a caller passes a string with its own quotes and
// a number without, as with "Bike" and 5. The capture comes after the lookup and records nothing
// when the lookup fails.
std::string GetBike(const std::string& type) {
    return R"({"type": "BehaviorLogic::GetBikeAction", "fields": {"type": )" + type +
           R"(, "Bike": {"$shared": "Bike"}}},)" + CaptureOf("Object", "Bike");
}

TEST_F(ActorActionsTest, GetBikeFindsTheFirstChildOfTheModelNode) {
    auto info = Area("Ride", 1, "");
    // Bike01 must be made before Bike02: the order of creation makes it the first child, which is
    // the one the task has to return.
    auto bike = Under(info->Actors.front(), "Root/MountainBikeModel/Bike01");
    Under(info->Actors.front(), "Root/MountainBikeModel/Bike02");
    Run(kBikeVariable, GetBike(R"("Bike")"), info);
    ASSERT_EQ(CaptureObject::seen.size(), 1u);
    EXPECT_TRUE(CaptureObject::seen[0] == bike);
}

TEST_F(ActorActionsTest, GetBikeFailsWithoutTheModel) {
    struct Case {
        const char* type;
        const char* model;  // made below the actor, without children
        const char* logged;
    };
    // A model node without children and a missing one give the same message. A wheelchair that
    // isn't found fails without a message, hence the null, and type 5 fails on the type although
    // the bike's node is there.
    const std::vector<Case> cases = {{R"("Bike")", "Root/MountainBikeModel", "没找到bike:Tourist"},
                                     {R"("Bike")", "Root/Other", "没找到bike:Tourist"},
                                     {R"("WheelChair")", "Root/WheelChairModel", nullptr},
                                     {"5", "Root/MountainBikeModel", "未知type:5"}};
    std::vector<Tree> trees;
    for (std::size_t i = 0; i < cases.size(); ++i) trees.push_back({"Bike" + std::to_string(i), kBikeVariable, GetBike(cases[i].type)});
    StartTrees(trees);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.type) + " " + c.model);
        // Messages of the earlier cases would otherwise break the exact comparison at the end of
        // the loop.
        errors.clear();
        auto info = Area("Ride", 1, "");
        Under(info->Actors.front(), c.model);
        const auto behavior = Begin("Bike" + std::to_string(i), info);
        EXPECT_TRUE(CaptureObject::seen.empty());
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Failure);
        if (c.logged) EXPECT_EQ(errors, (std::vector<std::string>{c.logged}));
        else EXPECT_TRUE(errors.empty());
    }
}

TEST_F(ActorActionsTest, ActorNodeIsTheFirstEntryWithTheKey) {
    auto info = Area("Ride", 1, "");
    auto actor = info->Actors.front();
    auto hand = Under(actor, "Root/Hand");
    auto other = Under(actor, "Root/OtherHand");
    auto nodes = actor->AddComponent<Ridgefell::ActorNodeComponent>();
    // The order tells wrong searches apart: taking the first entry whatever its key, or the last
    // one with the key, would both give `other` instead of `hand`.
    nodes->Roots = {{"Foot", Handle<engine::Transform>::From(&other->transform())},
                    {"Hand", Handle<engine::Transform>::From(&hand->transform())},
                    {"Hand", Handle<engine::Transform>::From(&other->transform())}};
    // The third task asks for "Tail", which has no entry. The capture still runs and still sees
    // `hand`, so an unknown key neither stops the sequence nor overwrites Root.
    const auto tasks = R"({"type": "BehaviorLogic::GetActorAction",
                           "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},
                          {"type": "BehaviorLogic::GetActorNodeAction",
                           "fields": {"Actor": {"$shared": "Actor"}, "Key": "Hand", "Root": {"$shared": "Root"}}},
                          {"type": "BehaviorLogic::GetActorNodeAction",
                           "fields": {"Actor": {"$shared": "Actor"}, "Key": "Tail", "Root": {"$shared": "Root"}}},)" +
                       CaptureOf("Object", "Root");
    Run(R"([{"name": "Actor", "type": "Object"}, {"name": "Root", "type": "Object"}])", tasks, info);
    ASSERT_EQ(CaptureObject::seen.size(), 1u);
    EXPECT_TRUE(CaptureObject::seen[0] == hand);
}

TEST_F(ActorActionsTest, ActorNodeWithoutTheComponentIsLogged) {
    Run(R"([{"name": "Root", "type": "Object"}])",
        R"({"type": "BehaviorLogic::GetActorNodeAction", "fields": {"Key": "Hand", "Root": {"$shared": "Root"}}})",
        Area("Ride", 1, ""));
    EXPECT_TRUE(Logged("人物模型上没有这个脚本：ActorNodeComponent"));
}

TEST_F(ActorActionsTest, UnEquipHidesHelmetArmourAndKneepads) {
    auto info = Area("Ride", 1, "");
    auto actor = info->Actors.front();
    auto helmetNode = Under(actor, "Root/Model/Tourist/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/"
                                   "mixamorig:Neck/mixamorig:Head/helmet");
    // For the helmet it is this child that gets switched off while its node on the head stays
    // active; armour and kneepad are switched off themselves.
    auto helmet = Under(helmetNode, "Helmet01");
    auto armor = Under(actor, "Root/Model/Tourist/armor");
    auto kneepad = Under(actor, "Root/Model/Tourist/kneepad");
    Run("[]", R"({"type": "BehaviorLogic::UnEquipAction"})", info);
    EXPECT_TRUE(helmetNode->activeSelf());
    EXPECT_FALSE(helmet->activeSelf());
    EXPECT_FALSE(armor->activeSelf());
    EXPECT_FALSE(kneepad->activeSelf());
}

TEST_F(ActorActionsTest, ClothesAndEquipmentCallTheCustomAction) {
    auto info = Area("Ride", 1, "");
    std::vector<bool> calls;
    info->CustomAction = [&](bool equip) { calls.push_back(equip); };
    Run("[]",
        R"({"type": "BehaviorLogic::ClothesAction", "fields": {"Equip": true}},
           {"type": "BehaviorLogic::ClothesAction", "fields": {"Equip": false}},
           {"type": "BehaviorLogic::EquipmentInstall"})",
        info);
    // The first two values follow the `Equip` fields; the last false comes from EquipmentInstall,
    // which is given no fields.
    EXPECT_EQ(calls, (std::vector<bool>{true, false, false}));
}

TEST_F(ActorActionsTest, GetNameCopiesTheTargetsName) {
    auto info = Area("Ride", 1, "");
    const auto tasks = R"({"type": "BehaviorLogic::GetActorAction",
                           "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},
                          {"type": "GetName", "fields": {"target": {"$shared": "Actor"}, "name": {"$shared": "Name"}}},)" +
                       CaptureOf("Text", "Name");
    // Name starts as "none", so the captured "Tourist" must have been written by the task.
    Run(R"([{"name": "Actor", "type": "Object"}, {"name": "Name", "type": "String", "value": "none"}])", tasks, info);
    EXPECT_EQ(CaptureText::seen, (std::vector<std::string>{"Tourist"}));
}

}  // namespace
}  // namespace task_testing
