/*
 * Tests tasks that create, turn or scatter objects by looking at the scene or the captured values
 * after a tree has run. Two small prefabs with different names and positions are written before
 * the test body, so a created object shows which template it came from. Random results are checked
 * with a fixed seed where the set of outcomes matters, and otherwise against bounds over repeated
 * runs. The probe task is kept running, so a tree that ends in it can still be finished and
 * reverted by the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine/Random.h"
#include "tests/park/tasks/TaskLibraryFixture.h"

namespace task_testing {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;

class ObjectActionsTest : public TaskLibraryFixture {
protected:
    ObjectActionsTest() {
        WriteTree("Assets/Props/Cone.prefab", R"({"$type": "Prefab", "name": "Cone", "position": [1, 2, 3]})");
        WriteTree("Assets/Props/Flag.prefab", R"({"$type": "Prefab", "name": "Flag", "position": [0, 1, 0]})");
        behavior_testing::ProbeTask::onUpdate = [](behavior_testing::ProbeTask&) { return engine::TaskStatus::Running; };
    }
};

constexpr const char* kCreated = R"([{"name": "Created", "type": "Object"}])";

std::string CreateCone(bool revertible) {
    return std::string(R"({"type": "BehaviorLogic::CreateObjectAction", "fields": {
        "Template": {"$asset": "Assets/Props/Cone.prefab"}, "storedValue": {"$shared": "Created"},
        "Revertible": )") + (revertible ? "true" : "false") + "}}," + CaptureOf("Object", "Created") + "," + kHold;
}

TEST_F(ObjectActionsTest, CreatedObjectsAreDestroyedByARevertOnlyWhenRevertible) {
    StartTrees({{"Kept", kCreated, CreateCone(false)}, {"Undone", kCreated, CreateCone(true)}});
    for (const bool revertible : {false, true}) {
        SCOPED_TRACE(revertible);
        CaptureObject::seen.clear();
        auto behavior = Begin(revertible ? "Undone" : "Kept", Area("Cafe", 1, ""));
        ASSERT_EQ(CaptureObject::seen.size(), 1u);
        // This handle turns false once its object is destroyed, which the last check of the loop
        // relies on. That check comes a frame after the finish.
        const auto cone = CaptureObject::seen[0];
        ASSERT_TRUE(cone);
        EXPECT_EQ(cone->name(), "Cone");
        EXPECT_EQ(cone->transform().position(), Vector3(1, 2, 3));
        EXPECT_EQ(cone->transform().parent(), nullptr);
        behavior->Finish(true, false);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(cone), !revertible);
    }
}

TEST_F(ObjectActionsTest, AMissingTemplateEndsTheBehaviourByForce) {
    std::vector<bool> finishes;
    // `Template` is left out; the task answers by logging and ending the behaviour itself, which
    // is reported once with true.
    Run(kCreated, R"({"type": "BehaviorLogic::CreateObjectAction", "fields": {"storedValue": {"$shared": "Created"}}},)" +
                      std::string(kHold),
        Area("Cafe", 1, ""), 2, [&](bool forced) { finishes.push_back(forced); });
    EXPECT_TRUE(Logged("不能创建空物体"));
    EXPECT_EQ(finishes, (std::vector<bool>{true}));
}

TEST_F(ObjectActionsTest, RandomCreateMakesOneOfTheTemplatesUnderTheParent) {
    auto parent = SceneObject::Create("Stand");
    // Off the origin, local and world positions differ: a Cone keeps its local (1, 2, 3) and ends
    // up at (11, 2, 3) in the world.
    parent->transform().SetPosition({10, 0, 0});
    const auto tree = [](const std::string& rename) {
        return R"({"type": "BehaviorLogic::RandomCreateAction", "fields": {
            "Templates": [{"$asset": "Assets/Props/Cone.prefab"}, {"$asset": "Assets/Props/Flag.prefab"}],
            "parent": {"$shared": "Parent"}, "Rename": ")" + rename + R"("}})";
    };
    const auto variables = R"([{"name": "Parent", "type": "Object", "value": "Stand"}])";
    StartTrees({{"Named", variables, tree("Prize")}, {"Plain", variables, tree("")}});
    std::set<std::string> made;
    engine::Random::InitState(7);  // a fixed draw: six plain picks that make both templates
    // Even runs are Plain and odd ones Named, six each, under the same stand. The picks depend on
    // the seed and on how many random numbers are taken after it, so a further draw in this
    // stretch can change which templates the plain runs make.
    for (int i = 0; i < 12; ++i) Begin(i % 2 ? "Named" : "Plain", Area("Cafe", 1, ""));
    ASSERT_EQ(parent->transform().childCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const auto* child = parent->transform().GetChild(i);
        made.insert(child->name());
        const auto local = child->localPosition();
        EXPECT_TRUE(local == Vector3(1, 2, 3) || local == Vector3(0, 1, 0)) << child->name();
        EXPECT_EQ(child->position(), local + Vector3(10, 0, 0));
    }
    // Renamed objects are called Prize whatever their template, so Cone and Flag must both come
    // from the plain runs.
    EXPECT_EQ(made, (std::set<std::string>{"Cone", "Flag", "Prize"}));
}

TEST_F(ObjectActionsTest, RandomRotateTurnsAboutItsAxisWithinTheRange) {
    auto wheel = SceneObject::Create("Wheel");
    const auto tree = R"({"type": "BehaviorLogic::RandomRotate", "fields": {
        "targetObject": {"$shared": "Target"}, "Axis": "Y", "MinAngle": 10, "MaxAngle": 20, "relativeTo": "World"}})";
    StartTrees({{"Turn", R"([{"name": "Target", "type": "Object", "value": "Wheel"}])", tree}});
    // The turns add up on the same wheel, so a turn is measured against the angle just before it.
    for (int i = 0; i < 5; ++i) {
        const auto before = wheel->transform().eulerAngles().y;
        const auto behavior = Begin("Turn", Area("Cafe", 1, ""));
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Success);
        // Adding 360 before `fmod` keeps the difference positive across the wrap: from 350 to 5
        // gives -345 + 360 = 15.
        const auto turned = std::fmod(wheel->transform().eulerAngles().y - before + 360.0f, 360.0f);
        EXPECT_GE(turned, 9.99f);
        EXPECT_LE(turned, 20.01f);
        EXPECT_NEAR(wheel->transform().eulerAngles().x, 0.0f, 0.01f);
    }
}

TEST_F(ObjectActionsTest, RandomRotateWithoutItsGivenTargetFailsAndTurnsNothing) {
    const auto tree = R"({"type": "BehaviorLogic::RandomRotate", "fields": {
        "targetObject": {"$shared": "Target"}, "Axis": "Z", "MinAngle": 10, "MaxAngle": 20}})";
    // The target field is given, but its variable holds no object. The task must fail here and not
    // fall back to the behaviour's own object, whose rotation is checked to be untouched.
    const auto behavior = Run(R"([{"name": "Target", "type": "Object"}])", tree, Area("Cafe", 1, ""));
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Failure);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Transform is null"}));
    EXPECT_EQ(behavior->transform().rotation(), engine::Quaternion::identity);
}

TEST_F(ObjectActionsTest, RandomRotateWithoutATargetFieldTurnsItsOwnObject) {
    // With both limits at 30 the random angle is fixed, so one run is enough to check it.
    const auto behavior = Run("[]", R"({"type": "BehaviorLogic::RandomRotate", "fields": {
        "Axis": "X", "MinAngle": 30, "MaxAngle": 30}})", Area("Cafe", 1, ""));
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Success);
    EXPECT_NEAR(behavior->transform().localEulerAngles().x, 30.0f, 0.01f);
}

TEST_F(ObjectActionsTest, RandomPositionsStayInTheirShapes) {
    const auto task = [](const char* type) {
        return std::string(R"({"type": "GetRandomPosition", "fields": {"type": ")") + type +
               R"(", "radius": 2, "range": [4, 2, 6], "rotation": [0, 90, 0], "storeValue": {"$shared": "Out"}}},)" +
               CaptureOf("Vector", "Out");
    };
    const auto variables = R"([{"name": "Out", "type": "Vector3"}])";
    StartTrees({{"Sphere", variables, task("Sphere")}, {"Box", variables, task("Box")}, {"Circl", variables, task("Circl")}});
    const auto turn = engine::Quaternion::Euler(0, 90, 0);
    for (const char* shape : {"Sphere", "Box", "Circl"}) {
        SCOPED_TRACE(shape);
        CaptureVector::seen.clear();
        for (int i = 0; i < 40; ++i) Begin(shape, Area("Cafe", 1, ""));
        ASSERT_EQ(CaptureVector::seen.size(), 40u);
        for (const auto& point : CaptureVector::seen) {
            // Undoes the task's quarter turn, since the box limits hold along its own axes: local
            // (0, 0, 3) would otherwise lie 3 along world x, over the limit of 2.
            const auto local = engine::Quaternion::Inverse(turn) * point;
            if (std::string(shape) == "Box") {
                // The limits are half of the range [4, 2, 6] on either side of the centre, with a
                // small margin for rounding.
                EXPECT_LE(std::abs(local.x), 2.0f + 1e-4f);
                EXPECT_LE(std::abs(local.y), 1.0f + 1e-4f);
                EXPECT_LE(std::abs(local.z), 3.0f + 1e-4f);
            } else {
                // A rotation keeps a point's distance from the origin, so the turned point can be
                // measured directly against the radius of 2.
                EXPECT_LE(point.magnitude(), 2.0f + 1e-4f);
            }
            if (std::string(shape) == "Circl") {
                // Before the turn the circle lies flat in the xy plane, so z must vanish once the
                // turn is undone.
                EXPECT_NEAR(local.z, 0.0f, 1e-4f);
            }
        }
    }
}

}  // namespace
}  // namespace task_testing
