// The fractal sample grows 156 objects from a depth of 4, naming each object as it starts from
// a count that every tree of the run shares. The count lives for the process, so the whole
// story is one test.

#include <gtest/gtest.h>

#include "foundations/samples/Fractal.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

int CountBelow(const engine::Transform& transform) {
    int count = 1;
    for (int i = 0; i < transform.childCount(); ++i) count += CountBelow(*transform.GetChild(i));
    return count;
}

class FractalTest : public engine_test::EngineTest {};

TEST_F(FractalTest, GrowsFiveCopiesPerLevelNamedByTheSharedStartCount) {
    auto root = engine::SceneObject::Create("Tree");
    root->AddComponent<Fractal>();
    driver.Step(0.02f);
    EXPECT_EQ(root->name(), "Fractal") << "the first to start in the run";
    ASSERT_EQ(root->transform().childCount(), 5);
    engine::Transform& up = *root->transform().GetChild(0);
    EXPECT_EQ(up.childCount(), 0) << "each copy is made from an object without children";
    EXPECT_NEAR(up.localPosition().y, 0.75f, 1e-6f);
    EXPECT_NEAR(up.localScale().x, 0.5f, 1e-6f);
    EXPECT_NEAR(root->transform().GetChild(1)->localEulerAngles().z, 270.0f, 1e-3f);

    driver.Step(0.02f);
    EXPECT_EQ(up.name(), "Fractal3_1") << "the next to start: depth 3, count 1";
    for (int frame = 0; frame < 3; ++frame) driver.Step(0.02f);
    EXPECT_EQ(CountBelow(root->transform()), 156) << "objects of depth 1 make no copies";

    auto second = engine::SceneObject::Create("Second");
    second->AddComponent<Fractal>();
    driver.Step(0.02f);
    EXPECT_EQ(second->name(), "Fractal4_156") << "a second tree shares the count";
}

}  // namespace
