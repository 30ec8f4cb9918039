// The fragment signals as the scripts receive them, ride speeds, bindings by position and the
// effect pool.

#include "platform/engine/SceneManager.h"
#include "tests/park/ride/RideFixture.h"

namespace {

using ride_test::Calls;
using ride_test::RideTest;

// Checks single behaviours of the ride on the bare fixture, each test with its own one-fragment
// timeline or with none at all. Signals are observed in two ways: through the callbacks they cause
// and through the root speed of the ride's player. Bindings are read straight from that player
// after the start, without stepping a frame. The pool tests compare lent and total counts, which
// differ once an effect has been returned and waits for reuse.
TEST_F(RideTest, AFallingFragmentEarnsNothingAndShowsTheBadCircle) {
    ride->TimelinePaths = {Fragment("Drop", 1.0, {{0.3, "GainMoney"}, {0.6, "ShowResult"}})};
    const struct {
        const char* label;
        std::shared_ptr<Ridgefell::FallInfo> info;
        Calls expected;
    } cases[] = {
        {"no fall information", nullptr, {"money Drop", "result Drop"}},
        {"type 0", Info(0), {"money Drop", "result Drop"}},
        {"small fall", Info(1), {"circle 6"}},
        {"big fall", Info(3), {"circle 6"}},
    };
    for (const auto& [label, info, expected] : cases) {
        // A null entry is found by the lookup and returned as null, so the first case behaves like
        // a fragment with no entry.
        fallInfos["Drop"] = info;
        StartRide();
        // Passes both signals, at 0.3 and 0.6, but stops short of the end at 1.0, so no finish
        // call enters the log. For a falling fragment the two signals together give just one
        // circle.
        FramesFor(0.7f);
        Calls got = TakeCalls();
        got.erase(got.begin());  // the fall-information request
        EXPECT_EQ(got, expected) << label;
        EXPECT_EQ(ride->DroopType(), info ? info->Type : 0) << label;
        // Ends the run before the next case and logs no finish; such a call would come first in
        // the next log and be erased in place of the fall request.
        ride->OnFnish(false);
    }
}

TEST_F(RideTest, SlowDownNeedsATapCircleCallbackAndResetPlaySpeedRestoresTheRideSpeed) {
    ride->TimelinePaths = {Fragment("Jump", 10.0, {{0.1, "SlowDown"}, {0.3, "ShowClickCircle"}, {0.5, "SlowDown"}})};
    StartRide(1.5f);
    EXPECT_DOUBLE_EQ(player()->GetRootSpeed(), 1.5);
    // One frame at speed 1.5 brings the timeline to 0.15, past the first SlowDown at 0.1.
    FramesFor(0.1f);
    EXPECT_DOUBLE_EQ(player()->GetRootSpeed(), 1.5);  // no tap-circle callback yet

    ride->SetShowClickCircle([this](std::string name) { calls.push_back("circle " + name); });
    // Three more frames reach 0.6: the circle signal at 0.3 is passed first, then the second
    // SlowDown at 0.5, which cuts 1.5 to 0.6.
    FramesFor(0.3f);
    EXPECT_DOUBLE_EQ(player()->GetRootSpeed(), 1.5 * 0.4);
    EXPECT_EQ(TakeCalls().back(), "circle Jump");
    ride->PauseSpeed();
    EXPECT_DOUBLE_EQ(player()->GetRootSpeed(), 0.0);
    // Goes back to the speed given at the start, not to the slowed 0.6 that was in force before
    // the pause.
    ride->ResetPlaySpeed();
    EXPECT_DOUBLE_EQ(player()->GetRootSpeed(), 1.5);
}

TEST_F(RideTest, OutputsBindToTheSlotsByPositionAndControlClipsByExposedName) {
    // Output 5 is a control track here, where Fragment has an activation track, and outputs 8 and
    // 9 lie beyond the eight slots.
    Write("Assets/Rides/Wide.playable", R"({"$type": "TimelineAsset", "name": "Wide", "duration": 5, "outputs": [
        {"kind": "marker"}, {"kind": "animation"}, {"kind": "animation"}, {"kind": "signal"}, {"kind": "animation"},
        {"kind": "control", "clips": [{"start": 0, "duration": 1, "source": "Smoke"}]},
        {"kind": "activation"}, {"kind": "animation"}, {"kind": "animation"}, {"kind": "activation"}]})");
    ride->TimelinePaths = {"Assets/Rides/Wide.playable"};
    StartRide();
    const auto& player = *this->player();
    // Converts to a handle of the base object type, the form in which the player returns its
    // bindings.
    auto animatorOf = [](engine::Transform* node) -> engine::Handle<engine::Object> {
        return node->sceneObject().GetComponent<engine::Animator>();
    };
    EXPECT_FALSE(player.GetGenericBinding(0));
    EXPECT_EQ(player.GetGenericBinding(1), animatorOf(people));
    EXPECT_EQ(player.GetGenericBinding(2), animatorOf(&touristObject->transform()));
    EXPECT_EQ(player.GetGenericBinding(3), engine::Handle<engine::Object>(ride->sceneObject().GetComponent<engine::SignalReceiver>()));
    EXPECT_EQ(player.GetGenericBinding(4), animatorOf(bike));
    EXPECT_FALSE(player.GetGenericBinding(5));  // a control output has no generic binding
    // A control clip finds its object through the exposed name instead, and it gets the same curve
    // smoke that slot 5 would bind.
    ASSERT_TRUE(player.GetReferenceValue("Smoke"));
    EXPECT_EQ(player.GetReferenceValue("Smoke").get(), &bike->Find("Effect/curvesmoke")->GetChild(0)->sceneObject());
    EXPECT_EQ(player.GetGenericBinding(6).get(), &bike->Find("Effect/jumpsmoke")->GetChild(0)->sceneObject());
    EXPECT_EQ(player.GetGenericBinding(7), animatorOf(bike));
    EXPECT_FALSE(player.GetGenericBinding(8));
    EXPECT_FALSE(player.GetGenericBinding(9));
}

TEST_F(RideTest, ThePoolLendsEachEffectToOneUserAndIsDroppedWithTheScene) {
    auto first = ride->SpawnEffect("1/Other/Effect/flysmoke");
    auto second = ride->SpawnEffect("1/Other/Effect/flysmoke");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->sceneObject->activeSelf());
    // Effects are lent inactive, so this one is switched on to show that returning it switches it
    // off again.
    first->sceneObject->SetActive(true);
    ride->Unspawn(first);
    EXPECT_FALSE(first->sceneObject->activeSelf());
    EXPECT_EQ(first->transform->parent(), &poolNode->transform());
    // The returned object is lent again before a new one is made, which leaves the total at two.
    EXPECT_EQ(ride->SpawnEffect("1/Other/Effect/flysmoke"), first);
    EXPECT_EQ(pools->GetObjectPool<Ridgefell::PooledSceneObject>()->Count(), 2);

    engine::LogCapture log;
    EXPECT_FALSE(ride->SpawnEffect("1/Other/Effect/none"));

    // An additive load leaves the pool alone; the plain load below replaces the scene and drops
    // the pool with everything in it.
    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(pools->GetObjectPool<Ridgefell::PooledSceneObject>());
    engine::SceneManager::LoadScene("Next");
    EXPECT_FALSE(pools->GetObjectPool<Ridgefell::PooledSceneObject>());
    EXPECT_FALSE(first->sceneObject);  // released by the pool
}

TEST_F(RideTest, ABigFallRescueReturnsTheStartEffectsBeforeSpawningOnTheRescueBike) {
    ride->TimelinePaths = {Fragment("Crash", 5.0, {})};
    fallInfos["Crash"] = Info(2);
    StartRide();
    EXPECT_EQ(LentEffects(), 3);
    // The rescue bike needs the same three anchors as the tourist's bike, or the effects would
    // have no place to go.
    auto spare = engine::SceneObject::Create("SpareBike");
    auto effects = Node(spare->transform(), "Effect");
    for (const char* anchor : {"curvesmoke", "jumpsmoke", "ston"}) Node(*effects, anchor);
    ride->RescuedBigFallToRide(engine::Handle<engine::Transform>::From(&spare->transform()));
    EXPECT_EQ(LentEffects(), 3);
    // Spawning on the new bike before returning the old effects would have raised the total to
    // six.
    EXPECT_EQ(pools->GetObjectPool<Ridgefell::PooledSceneObject>()->Count(), 3);  // the same three, reused
    EXPECT_EQ(effects->Find("curvesmoke")->childCount(), 1);
    // The running player has to be rebound too, so that its curve smoke track drives the effect on
    // the new bike.
    EXPECT_EQ(player()->GetGenericBinding(5).get(), &effects->Find("curvesmoke")->GetChild(0)->sceneObject());
    EXPECT_EQ(fall->calls.back(), "RescuedBig");
    ride->RescuedSmallFallToRide();
    EXPECT_EQ(fall->calls.back(), "RescuedSmall");
}

}  // namespace
