// The animator's states on layer 0.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {

TEST(Animator, PlaysKnownStatesOnLayerZeroOnly) {
    engine::ResetEngine();
    auto animator = engine::SceneObject::Create("Staff")->AddComponent<engine::Animator>();
    EXPECT_EQ(animator->currentStateName(), "");
    animator->SetStates({"Idle", "Walk"});
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->Play("Walk");
    EXPECT_EQ(animator->currentStateName(), "Walk");

    engine::LogCapture log;
    animator->Play("Fly");
    animator->Play("Idle", 1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state Fly could not be found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "layer 1 does not exist"));
    engine::ResetEngine();
}

}  // namespace
