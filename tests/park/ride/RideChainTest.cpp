// A ride down a chain of fragment timelines: order of the scripts' callbacks, the chain end of
// each variant, the remaining time and the scripts' own advance.

#include "tests/park/ride/RideFixture.h"

namespace {

using ride_test::Calls;
using ride_test::RideTest;

// Drives the ride manager through a chain of three fragments lasting 1, 1 and 2 s and reads the
// outcome from two logs: the script callbacks in calls and the fall controller's own list in
// fall->calls. The constructor only sets the timeline paths, so a test can still change fall
// information or guide settings before it picks a start variant. It then steps frames and checks
// the logs, the parents of tourist and bike, and the number of lent effects. TakeCalls empties the
// first log, so each later expectation covers only newer calls.
class RideChainTest : public RideTest {
protected:
    RideChainTest() {
        ride->TimelinePaths = {Fragment("Track1", 1.0, {{0.2, "ShowRidingLevel"}, {0.5, "GainMoney"}}),
                               Fragment("Track2", 1.0, {{0.2, "ShowRidingLevel"}, {0.6, "GainMoney"}}),
                               Fragment("Track3", 2.0, {{0.2, "ShowRidingLevel"}, {1.5, "ShowResult"}})};
    }
};

TEST_F(RideChainTest, FragmentsPlayInOrderWithTheirNamesAndTheRideFinishesOnce) {
    StartRide();
    EXPECT_EQ(TakeCalls(), (Calls{"fallinfo Track1"}));
    EXPECT_EQ(&touristObject->transform().parent()->sceneObject(), &people->sceneObject());
    EXPECT_EQ(bike->parent(), seat);
    EXPECT_FALSE(grips->IsOpenIK());
    EXPECT_EQ(LentEffects(), 3);  // curve and jump smoke, trail

    // Ten frames of 0.1 s cover Track1 with its signals at 0.2 and 0.5. Its stop starts Track2
    // within the same frame, so the fall request for Track2 is already in the log.
    FramesFor(1.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"level Track1>Track2", "money Track1", "fallinfo Track2"}));
    EXPECT_EQ(ride->FragIndex(), 1);
    FramesFor(1.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"level Track2>Track3", "money Track2", "fallinfo Track3"}));
    // Track3 has just begun, so its full 2 s remain; one second later the value has dropped to 1.
    EXPECT_DOUBLE_EQ(ride->GetCurrentTime(), 2.0);
    FramesFor(1.0f);
    EXPECT_NEAR(ride->GetCurrentTime(), 1.0, 1e-5);  // the last fragment: its own remaining time
    // Only one second is left to play; the two spare seconds would show a second finish. On the
    // last fragment the level callback gets an empty next name.
    FramesFor(3.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"level Track3>", "result Track3", "finish 0"}));
    // One Disarm for each fragment, because none of them has fall information, and the ragdoll is
    // destroyed at an end without a fall.
    EXPECT_EQ(fall->calls, (Calls{"Init", "Disarm", "Disarm", "Disarm", "DestroyRagdoll"}));

    EXPECT_FALSE(player());
    EXPECT_FALSE(ride->sceneObject().GetComponent<engine::TimelinePlayer>());
    EXPECT_EQ(touristObject->transform().parent(), &touristsNode->transform());
    EXPECT_EQ(bike->parent(), carry);
    EXPECT_TRUE(grips->IsOpenIK());
    EXPECT_EQ(LentEffects(), 0);
}

TEST_F(RideChainTest, RideNextOnTheLastFragmentEndsTheRideAsANaturalStopDoes) {
    StartRide();
    // Two calls move from Track1 to Track3, so the third finds no next fragment and has to end the
    // ride.
    ride->RideNext();
    ride->RideNext();
    TakeCalls();
    ride->RideNext();
    EXPECT_EQ(TakeCalls(), (Calls{"finish 0"}));
    EXPECT_FALSE(player());
    EXPECT_EQ(touristObject->transform().parent(), &touristsNode->transform());
    EXPECT_EQ(bike->parent(), carry);
    EXPECT_EQ(LentEffects(), 0);
    // Longer than the whole chain, so a leftover player or a repeated finish would still reach the
    // log.
    FramesFor(5.0f);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(RideChainTest, AFallOnAFragmentIsArmedAndItsTypeReachesTheEndOfTheChain) {
    // The lookup happens as each fragment starts, so Track1 and Track2 still disarm and only
    // Track3 arms.
    fallInfos["Track3"] = Info(2);
    StartRide();
    FramesFor(6.0f);
    EXPECT_EQ(fall->calls, (Calls{"Init", "Disarm", "Disarm", "Arm 2"}));  // the fall's ragdoll stays
    EXPECT_EQ(fall->armed.ride, ride);
    EXPECT_EQ(fall->armed.bike.get(), bike);
    EXPECT_EQ(fall->armed.peopleNode.get(), people);
    EXPECT_EQ(fall->armed.tourist, touristObject);
    EXPECT_FALSE(fall->armed.isMotorcycle);
    const Calls got = TakeCalls();
    EXPECT_EQ(got.back(), "finish 2");
}

TEST_F(RideChainTest, TheTutorialFallPlaysAtTheChainEndAndThenFinishes) {
    Write("Assets/Rides/GuideFall.playable", R"({"$type": "TimelineAsset", "duration": 1, "outputs": [
        {"kind": "marker"}, {"kind": "animation"}, {"kind": "animation"}, {"kind": "signal", "emitters": [
            {"time": 0.15, "signal": "GuidePlay"}, {"time": 0.5, "signal": "GuideBideStoreFall"}]}]})");
    // The child must be called people and carry an animator: the tourist is seated under it and
    // output 1 of the guide timeline binds to it.
    Write(Ridgefell::RideManager::GuideFallPath, R"({"$type": "Prefab", "name": "Guide", "components": [
        {"type": "engine::TimelinePlayer", "fields": {"asset": {"$asset": "Assets/Rides/GuideFall.playable"}}}],
        "children": [{"name": "people", "components": [{"type": "engine::Animator"}]}]})");
    ride->IsGuideFall = true;
    ride->guideAction = [this] { calls.push_back("guide"); };
    StartRide();
    FramesFor(4.0f);
    TakeCalls();
    auto guide = engine::SceneObject::Find("Guide");
    ASSERT_TRUE(guide);
    EXPECT_FALSE(ride->IsGuideFall);
    EXPECT_EQ(touristObject->transform().parent(), guide->transform().Find("people"));
    EXPECT_FALSE(bike->sceneObject().activeSelf());
    auto guidePlayer = guide->GetComponent<engine::TimelinePlayer>();
    EXPECT_EQ(guidePlayer->GetGenericBinding(1).get(), guide->transform().Find("people")->sceneObject().GetComponent<engine::Animator>().get());
    // Two steps bring the timeline to 0.2, past GuidePlay at 0.15, which sets speed 2. The next
    // 0.2 s then counts as 0.4 and reaches 0.6, past the signal at 0.5 that calls the guide action
    // and halts the timeline.
    driver.Step(0.1f);
    driver.Step(0.1f);
    EXPECT_DOUBLE_EQ(guidePlayer->GetRootSpeed(), 2.0);
    driver.Step(0.2f);
    EXPECT_EQ(TakeCalls(), (Calls{"guide"}));
    EXPECT_DOUBLE_EQ(guidePlayer->GetRootSpeed(), 0.0);  // the scripts carry it on
    ride->GuidePlay();
    FramesFor(1.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"finish 0"}));
    EXPECT_FALSE(engine::SceneObject::Find("Guide"));
    EXPECT_EQ(touristObject->transform().parent(), nullptr);
}

TEST_F(RideChainTest, AnInitiativeRidePlaysWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    ride->StartInitiativeRide(touristObject, 2.0f, RecordFinish());
    FramesFor(2.0f);  // at speed 2: the whole chain of 4 s
    EXPECT_EQ(TakeCalls(), (Calls{"finish 0"}));

    // An ordinary start obeys the time scale of 0: after 20 frames it still stands at time 0 of
    // the first fragment.
    StartRide();
    TakeCalls();
    FramesFor(2.0f);
    EXPECT_EQ(ride->FragIndex(), 0);
    EXPECT_EQ(player()->time(), 0.0);
}

TEST_F(RideChainTest, LeaveDetachesTheRideFromItsPlayerAndTheScripts) {
    StartRide();
    TakeCalls();
    // The player component stays but its graph is gone, so no signal or stop arrives to advance
    // the chain.
    ride->Leave();
    FramesFor(3.0f);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(ride->FragIndex(), 0);
    ASSERT_TRUE(player());
    EXPECT_FALSE(player()->isGraphValid());
}

TEST_F(RideChainTest, AMotorcycleStaysUnderTheTouristAtTheChainEnd) {
    // Hung under the seat before the start, because the ride has to pick this node as its bike
    // while the tourist's own bike stays on the carry node.
    auto motorcycle = Node(*seat, "Motorcycle");
    motorcycle->sceneObject().AddComponent<engine::Animator>();
    Node(*Node(*motorcycle, "Effect"), "ston");
    ride->StartMotorcycle(touristObject, 1.0f, nullptr, RecordFinish());
    EXPECT_EQ(ride->Bike().get(), motorcycle);
    EXPECT_EQ(LentEffects(), 2);  // curve smoke and trail, no jump smoke
    FramesFor(4.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"finish 0"}));
    EXPECT_EQ(motorcycle->parent(), seat);
    EXPECT_EQ(bike->parent(), carry);
}

TEST_F(RideChainTest, AWingsuitJumpEndsWithItsParachuteBackInThePool) {
    ride->StartWingsuiting(touristObject, 1.0f, RecordFinish());
    EXPECT_FALSE(ride->Bike());
    EXPECT_EQ(LentEffects(), 1);
    EXPECT_TRUE(fall->calls.empty());  // no fall set-up on a jump
    FramesFor(4.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"finish 0"}));
    EXPECT_EQ(LentEffects(), 0);
    EXPECT_FALSE(player());
    EXPECT_EQ(touristObject->transform().parent(), &touristsNode->transform());
    EXPECT_TRUE(grips->IsOpenIK());
}

}  // namespace
