/*
 * Measures how long indicator tasks hold up the sequence and what they pass to the script
 * callbacks. The trees fetch the actor, run the indicator and then reach the probe task, whose
 * start hook notes the engine time; the gap from the test's own start time gives the duration. The
 * probe then keeps running, so the behaviour is still unfinished when a test calls Finish.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "tests/park/tasks/TaskLibraryFixture.h"

namespace task_testing {
namespace {

using engine::Handle;
using engine::SceneObject;
using Ridgefell::TSBridge;

class IndicatorActionsTest : public TaskLibraryFixture {
protected:
    // The time at which the task after the indicator starts.
    float EndTime() const { return ends.empty() ? -1.0f : ends.front(); }

    IndicatorActionsTest() {
        behavior_testing::ProbeTask::onStart = [this](behavior_testing::ProbeTask&) { ends.push_back(engine::Time::time()); };
        behavior_testing::ProbeTask::onUpdate = [](behavior_testing::ProbeTask&) { return engine::TaskStatus::Running; };
    }
    std::vector<float> ends;
};

constexpr const char* kCircleTree = R"({"type": "BehaviorLogic::CircleAction",
    "fields": {"Type": "Eat", "Follow": {"$shared": "Actor"}, "Duration": 2, "isImmediately": true}})";
constexpr const char* kActorVariable = R"([{"name": "Actor", "type": "Object"}])";

std::string WithActor(const std::string& task) {
    return R"({"type": "BehaviorLogic::GetActorAction",
               "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},)" +
           task + "," + kHold;
}

TEST_F(IndicatorActionsTest, CircleShowsForItsDurationAndARevertSwitchesItOff) {
    std::vector<Handle<SceneObject>> circles;
    std::vector<std::string> asked;
    TSBridge::CircleFunc = [&](Ridgefell::CircleParam param) {
        // The record reads "4 Tourist 2.000000 now": the task's "Eat" arrives as the number 4, and
        // `to_string` prints a float with six decimals.
        asked.push_back(std::to_string(static_cast<int>(param.Type)) + " " + param.Follow->name() + " " +
                        std::to_string(param.Time) + " " + (param.IsImmediately ? "now" : "later"));
        circles.push_back(SceneObject::Create("Circle"));
        return circles.back();
    };
    StartTrees({{"Circle", kActorVariable, WithActor(kCircleTree)}});
    const float start = engine::Time::time();
    // Finished while the circle shows: the revert switches it off.
    auto early = Begin("Circle", Area("Cafe", 1, ""), 30);
    EXPECT_TRUE(ends.empty());
    early->Finish(true, false);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FALSE(circles[0]->activeSelf());
    // Left to run its time: Success in the first frame below 0, and the circle is the scripts'.
    auto full = Begin("Circle", Area("Cafe", 1, ""), 70);
    ASSERT_EQ(ends.size(), 1u);
    // `start` was read before the first behaviour, which used up 30 frames. Taking those off
    // leaves the second circle's own time: 2 for the duration plus one frame.
    EXPECT_NEAR(EndTime() - start - 30 * behavior_testing::kFrame, 2.0f + behavior_testing::kFrame, 0.04f);
    full->Finish(true, false);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(circles[1]->activeSelf());
    EXPECT_EQ(asked, (std::vector<std::string>(2, "4 Tourist 2.000000 now")));
}

TEST_F(IndicatorActionsTest, CircleWithoutAnIndicatorStillCountsItsTime) {
    // This test sets no circle callback, yet the probe starts within the 70 frames, so the task
    // counts its duration down without a circle to show.
    Run(kActorVariable, WithActor(kCircleTree), Area("Cafe", 1, ""), 70);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(IndicatorActionsTest, EmotionPassesItsNameAndLastsItsDuration) {
    std::vector<std::string> shown;
    TSBridge::EmotionAction = [&](TSBridge::TransformRef follow, std::string type, float time) {
        shown.push_back(follow->name() + " " + type + " " + std::to_string(time));
    };
    const float start = engine::Time::time();
    Run(kActorVariable,
        WithActor(R"({"type": "BehaviorLogic::EmotionAction",
                      "fields": {"Follow": {"$shared": "Actor"}, "Duration": 1, "Emotion": "Anger"}})"),
        Area("Cafe", 1, ""), 40);
    EXPECT_EQ(shown, (std::vector<std::string>{"Tourist Anger 1.000000"}));
    ASSERT_EQ(ends.size(), 1u);
    // Here the time runs from just before Run, and the expected end is two frames after the
    // duration of 1.
    EXPECT_NEAR(EndTime() - start, 1.0f + 2 * behavior_testing::kFrame, 0.04f);
}

}  // namespace
}  // namespace task_testing
