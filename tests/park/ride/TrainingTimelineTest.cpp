// The training player: a chain of timelines advanced by every stop of its player, the tourist
// and bike seated for the run and put back at its end.

#include <gtest/gtest.h>

#include "park/ride/TrainingTimeline.h"
#include "tests/park/ride/RideFixture.h"

namespace {

class TrainingTimelineTest : public ride_test::RideTest {
protected:
    TrainingTimelineTest() {
        auto trainingObject = engine::SceneObject::Create("Training");
        trainingPeople = Node(trainingObject->transform(), "people");
        trainingPeople->sceneObject().AddComponent<engine::Animator>();
        training = trainingObject->AddComponent<Ridgefell::TrainingTimeline>();
    }
    void Start() {
        training->StartTraining(engine::Handle<engine::Transform>::From(&touristObject->transform()), 2.0f,
                                [this] { calls.push_back("finish"); });
    }
    engine::Handle<engine::TimelinePlayer> Player() const {
        return training->sceneObject().GetComponent<engine::TimelinePlayer>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(kFrame);
    }

    engine::Handle<Ridgefell::TrainingTimeline> training;
    engine::Transform* trainingPeople = nullptr;
};

TEST_F(TrainingTimelineTest, ARunSeatsTheTouristPlaysEachTimelineAndPutsEverythingBack) {
    training->TimelinePaths = {Fragment("Warmup", 1.0, {}), "Assets/Rides/Missing.playable", Fragment("Sprint", 1.0, {})};
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Rides/Missing.playable + 加载失败"));
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->playableAsset()->name(), "Warmup");
    EXPECT_EQ(touristObject->transform().parent(), trainingPeople);
    EXPECT_EQ(bike->parent(), seat);
    EXPECT_FALSE(grips->IsOpenIK());

    Frames(6);  // 1 s at speed 2 ends the first timeline; the missing one is passed over
    ASSERT_TRUE(Player());
    EXPECT_EQ(Player()->playableAsset()->name(), "Sprint");
    EXPECT_TRUE(calls.empty());
    Frames(6);
    EXPECT_EQ(calls, (ride_test::Calls{"finish"}));
    EXPECT_FALSE(Player());
    EXPECT_EQ(touristObject->transform().parent(), &touristsNode->transform());
    EXPECT_EQ(bike->parent(), carry);
    EXPECT_TRUE(grips->IsOpenIK());
}

TEST_F(TrainingTimelineTest, AStopAskedForAdvancesTooAndALeftRunCallsNothing) {
    training->TimelinePaths = {Fragment("Warmup", 5.0, {})};
    Start();
    Player()->Stop();
    EXPECT_EQ(calls, (ride_test::Calls{"finish"}));

    calls.clear();
    Start();
    training->Leave();
    Frames(30);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Player());  // a left run's player plays on
}

}  // namespace
