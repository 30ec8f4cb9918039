// The race rider: attributes, the play rate, sections, the fragment chain and the finish.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "tests/park/race/RaceFixture.h"

namespace {

using Ridgefell::AttributeType;
using Ridgefell::Rider;
using race_test::RaceTest;

// One row: the lower bound ParamA, the additions, and the three values expected from the bases 10,
// 1 and 3.
struct AttributeCase {
    const char* what;
    float paramA;
    std::vector<std::pair<AttributeType, float>> additions;
    float maxSpeed, acceleration, technique;
};

TEST_F(RaceTest, AttributesAreBaseValuesScaledByTheSummedAdditions) {
    const std::vector<AttributeCase> cases{
        {"no additions", 0.0f, {}, 10, 1, 3},
        {"max speed raised", 0.0f, {{AttributeType::MaxSpeed, 0.2f}}, 12, 1, 3},
        {"max speed factor bounded by ParamA", 0.5f, {{AttributeType::MaxSpeed, -0.8f}}, 5, 1, 3},
        {"acceleration may turn negative", 0.0f, {{AttributeType::Acceleration, -1.5f}}, 10, -0.5f, 3},
        {"same type sums", 0.0f, {{AttributeType::Technique, 0.5f}, {AttributeType::Technique, 0.5f}}, 10, 1, 6},
        {"barrier and speed leave the three alone", 0.0f,
         {{AttributeType::Barrier, 0.4f}, {AttributeType::Speed, 0.4f}}, 10, 1, 3},
    };
    for (const auto& c : cases) {
        // Clear leaves the computed values as they were, so the previous row's results remain
        // until something recomputes them.
        rider->Clear();
        Rider::ParamA = c.paramA;
        rider->RemoveAddition("none");  // an unknown name recomputes nothing
        // Names must differ within a row, because a repeated name replaces the earlier addition
        // instead of adding to it.
        int index = 0;
        for (const auto& [type, value] : c.additions)
            rider->AddAddition(Addition(("a" + std::to_string(index++)).c_str(), type, value));
        // A row without additions would still show the old results; adding and removing one of
        // value 0 forces the recomputation.
        if (c.additions.empty()) {
            rider->AddAddition(Addition("x", AttributeType::Speed, 0.0f));
            rider->RemoveAddition("x");
        }
        EXPECT_FLOAT_EQ(rider->MaxSpeed(), c.maxSpeed) << c.what;
        EXPECT_FLOAT_EQ(rider->Acceleration(), c.acceleration) << c.what;
        EXPECT_FLOAT_EQ(rider->Technique(), c.technique) << c.what;
    }
}

TEST_F(RaceTest, AdditionsRefuseNotANumberAndReplaceByName) {
    engine::LogCapture log;
    // Not-a-number would spread into every sum it entered, so the addition is logged and left out
    // of the list.
    rider->AddAddition(Addition("Boost", AttributeType::MaxSpeed, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Boost:NaN"));
    EXPECT_TRUE(rider->Additions().empty());

    rider->AddAddition(Addition("Boost", AttributeType::MaxSpeed, 0.5f));
    rider->AddAddition(Addition("Wind", AttributeType::Speed, 0.1f));
    rider->AddAddition(Addition("Boost", AttributeType::MaxSpeed, 1.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "重复的加成"));
    // The replacement takes the old entry's place in the list, ahead of "Wind", and does not move
    // to the end.
    EXPECT_EQ(AdditionNames(), (std::vector<std::string>{"Boost", "Wind"}));
    EXPECT_FLOAT_EQ(rider->MaxSpeed(), 20.0f);  // the replacement counts at once

    rider->AddAddition(Addition("Rocket", AttributeType::MaxSpeed, std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(std::isinf(rider->MaxSpeed()));
    // Removal has to sum the remaining additions afresh: taking infinity away from a running total
    // of infinity would leave not-a-number.
    rider->RemoveAddition("Rocket");
    rider->RemoveAddition("Boost");
    EXPECT_FLOAT_EQ(rider->MaxSpeed(), 10.0f);

    // Clear also drops the listeners, so an action invoked afterwards reaches nobody.
    int heard = 0;
    rider->DownhillAction.AddListener([&](bool) { ++heard; });
    rider->Clear();
    rider->DownhillAction.Invoke(true);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(rider->Additions().empty());
    EXPECT_FLOAT_EQ(rider->MaxSpeed(), 10.0f);  // emptied without recomputing
}

TEST_F(RaceTest, DownhillAcceleratesEachFrameAndTheRateIsCappedAtTheMaximum) {
    // A low maximum lets the speed reach its cap within a few frames.
    rider->BaseMaxSpeed = 2.0f;
    auto downhill = Frag("Downhill", 1.0f, 100.0);  // acceleration 1 × (1 + 1) = 2 per second
    Start({downhill});
    EXPECT_FLOAT_EQ(rider->Acceleration(), 2.0f);
    EXPECT_FLOAT_EQ(rider->Speed(), 1.0f);
    Frames(3);
    // Three frames of 0.1 s at 2 per second add 0.6 to the starting 1.
    EXPECT_NEAR(rider->Speed(), 1.6f, 1e-4f);
    EXPECT_NEAR(downhill->Director->GetRootSpeed(), 1.6, 1e-4);
    // The multiplier affects the timeline's rate and not Speed, which is why the two are checked
    // separately.
    Rider::SpeedMultiplier = 2.0f;
    Frames(1);
    EXPECT_NEAR(downhill->Director->GetRootSpeed(), 3.6, 1e-4);  // 1.8 × 2
    // Five more frames would bring 1.8 to 2.8; the reported speed stops at the maximum of 2.
    Frames(5);
    EXPECT_FLOAT_EQ(rider->Speed(), 2.0f);  // the model speed may pass the maximum, the rate may not

    Rider::ParamD = 0.0f;  // its default: every rate is bounded to max(ParamE, 0)
    Rider::ParamE = 0.25f;
    // Skipping recomputes the rate under the new bounds: 0.25 for the speed, times the multiplier
    // 2 for the timeline.
    rider->SkipToFinish();
    EXPECT_FLOAT_EQ(rider->Speed(), 0.25f);
    EXPECT_NEAR(downhill->Director->GetRootSpeed(), 0.5, 1e-6);
}

TEST_F(RaceTest, BendAndBarrierStartsScaleTheSpeedOnce) {
    // A bend start keeps technique / (technique + F) = 3 / 4 of the speed.
    auto bend = Frag("Bend", 0.0f, 10.0, {{0.15, "BendStart"}});
    // Without acceleration the signal's factor is the one thing that changes the speed.
    rider->BaseAcceleration = 0.0f;
    Start({bend});
    // The signal at 0.15 s falls inside the second frame, which ends at 0.2 s.
    Frames(2);
    EXPECT_FLOAT_EQ(rider->Speed(), 0.75f);

    // Barrier sum -0.5 bounded below by ParamB 0.7.
    rider->ForceFinish();
    rider->Clear();  // a forced finish runs no end step: the bend's addition stays
    Rider::ParamB = 0.7f;
    auto jump = Frag("Jump", -0.5f, 10.0, {{0.15, "BarrierStart"}, {0.35, "BarrierEnd"}});
    Start({jump});
    Frames(2);
    // The sum gives 1 - 0.5 = 0.5, which the lower bound raises to 0.7.
    EXPECT_FLOAT_EQ(rider->Speed(), 0.7f);
    EXPECT_EQ(AdditionNames(), (std::vector<std::string>{"Barrier"}));
    // From 0.2 s the timeline moves 0.07 per frame to 0.27, 0.34 and 0.41, so the end signal at
    // 0.35 s comes in the third frame and removes the addition.
    Frames(3);  // the timeline now plays at 0.7
    EXPECT_TRUE(AdditionNames().empty());
}

TEST_F(RaceTest, ABarrierEndWithoutItsStartAppliesTheFactorOnceAndFlashesTheBonus) {
    rider->BaseAcceleration = 0.0f;
    // The rider's bonus counts because its barrier type matches the fragment's type; it joins the
    // fragment's own 0.25 in the sum.
    rider->BarrierType = "Ladder";
    rider->BarrierEffect = 0.5f;
    auto ladder = Frag("Ladder", 0.25f, 10.0, {{0.15, "BarrierEnd"}});
    Start({ladder});
    EXPECT_EQ(LentEffects(), 1);  // the curve smoke
    Frames(2);
    EXPECT_FLOAT_EQ(rider->Speed(), 1.75f);  // 1 × (1 + 0.5 + 0.25)
    EXPECT_TRUE(AdditionNames().empty());
    // The bonus effect is lent in addition to the smoke and goes back to the pool within the next
    // 0.5 s.
    EXPECT_EQ(LentEffects(), 2);
    EXPECT_EQ(buffAnchor->childCount(), 1);
    Frames(5);
    EXPECT_EQ(LentEffects(), 1);
    EXPECT_EQ(buffAnchor->childCount(), 0);
}

TEST_F(RaceTest, AnAccelerationAdditionKeepsTheRateAndASpeedAdditionRecomputesIt) {
    auto plain = Frag("Flat", 0.0f, 10.0);
    Start({plain});
    // A rate set by hand acts as a marker: it survives the acceleration addition, and the speed
    // addition overwrites it with 1 × (1 + 0.5).
    plain->Director->SetRootSpeed(0.3);
    rider->AddAddition(Addition("Kick", AttributeType::Acceleration, 1.0f));
    EXPECT_DOUBLE_EQ(plain->Director->GetRootSpeed(), 0.3);
    rider->AddAddition(Addition("Tail", AttributeType::Speed, 0.5f));
    EXPECT_FLOAT_EQ(rider->Speed(), 1.5f);
    EXPECT_DOUBLE_EQ(plain->Director->GetRootSpeed(), 1.5);
    Frames(3);
    EXPECT_FLOAT_EQ(rider->Speed(), 1.5f);  // a stretch without rules does not accelerate
}

// Rides three fragments in a row and checks at each change the director, the rider's parent and
// the actions, then that one finish clears the race.
TEST_F(RaceTest, TheChainRidesEveryFragmentAndFinishesOnce) {
    std::vector<std::string> heard;
    rider->DownhillAction.AddListener([&](bool on) { heard.push_back(std::string("downhill ") + (on ? "on" : "off")); });
    rider->CurveAction.AddListener([&](bool on) { heard.push_back(std::string("curve ") + (on ? "on" : "off")); });
    auto downhill = Frag("Downhill", 0.0f, 0.3);
    auto jump = Frag("Jump", 0.0f, 1.0);
    auto bend = Frag("Bend", 0.5f, 0.2);
    rider->BaseAcceleration = 0.0f;
    Start({downhill, jump, bend});
    EXPECT_EQ(riderObject->transform().parent(), downhill->Director->transform().Find("people"));
    EXPECT_EQ(smokeAnchor->childCount(), 1);
    EXPECT_EQ(rider->CurrDirector(), downhill->Director);
    // Each fragment's people animator is bound and its rider slot holds the rider's animator.
    EXPECT_EQ(jump->Director->GetGenericBinding(1).get(),
              jump->Director->transform().Find("people")->sceneObject().GetComponent<engine::Animator>().get());
    EXPECT_EQ(downhill->Director->GetGenericBinding(2).get(), riderObject->GetComponent<engine::Animator>().get());

    Frames(2);
    EXPECT_NEAR(rider->ElapsedTime(), 0.2f, 1e-4f);
    Frames(1);  // the downhill ends after 0.3 s: the jump plays
    EXPECT_EQ(rider->CurrDirector(), jump->Director);
    EXPECT_EQ(riderObject->transform().parent(), jump->Director->transform().Find("people"));
    // Exactly which frame counts towards the change is left open by one frame, hence a range and
    // not a single value.
    EXPECT_GE(rider->ElapsedTime(), 0.3f);
    EXPECT_LE(rider->ElapsedTime(), 0.4f + 1e-4f);
    // More than the 1.2 s that the jump and the bend need together, so the race is over well
    // before the checks.
    Frames(15);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(rider->CurrDirector());
    EXPECT_FLOAT_EQ(rider->ElapsedTime(), 0.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"downhill on", "downhill off", "curve on"}));
    EXPECT_EQ(AdditionNames(), (std::vector<std::string>{"Bend_Technique"}));  // the last end step does not run
    EXPECT_EQ(LentEffects(), 0);

    Frames(3);
    EXPECT_EQ(finishes, 1);
    // With no race running, these calls must neither fail nor report another finish.
    rider->Pause();
    rider->ForceFinish();
    rider->BendStart();
    EXPECT_EQ(finishes, 1);
}

TEST_F(RaceTest, ForceFinishEndsTheRaceWithoutStoppingTheTimeline) {
    auto downhill = Frag("Downhill", 0.0f, 10.0);
    Start({downhill});
    rider->Pause();
    EXPECT_TRUE(downhill->Director->isPaused());
    rider->Resume();
    rider->ForceFinish();
    // The callback has run before ForceFinish returns; no frame is needed.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(downhill->Director->isGraphValid());
    // Stopping a timeline normally ends its fragment. Had the rider stayed subscribed, this would
    // count as a second finish.
    downhill->Director->Stop();  // the rider no longer listens
    EXPECT_EQ(finishes, 1);
}

TEST_F(RaceTest, SetSpeedWithEnsureWaitsForAValidGraph) {
    auto waiting = Frag("Flat", 0.0f, 10.0);
    auto asset = waiting->Director->playableAsset();
    waiting->Director->SetPlayableAsset(nullptr);  // Play does nothing: the graph stays invalid
    Start({waiting});
    rider->AddAddition(Addition("Tail", AttributeType::Speed, 1.0f));  // rate 2, applied once valid
    // The graph becomes valid here, but the waiting rate is applied on the next frame, so the
    // timeline first runs at 1.
    waiting->Director->SetPlayableAsset(asset);
    waiting->Director->Play();
    EXPECT_DOUBLE_EQ(waiting->Director->GetRootSpeed(), 1.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(waiting->Director->GetRootSpeed(), 2.0);

    // A race that ends while the graph is invalid leaves the later play alone.
    rider->ForceFinish();
    auto later = Frag("Flat", 0.0f, 10.0);
    later->Director->SetPlayableAsset(nullptr);
    Start({later});
    // Starts a wait for a valid graph, which the forced finish then has to cancel.
    rider->SetSpeed(true);
    rider->ForceFinish();
    later->Director->SetPlayableAsset(asset);
    later->Director->Play();
    // A rate that the rider would not set itself; if it is still there after a frame, the wait was
    // cancelled.
    later->Director->SetRootSpeed(0.5);
    Frames(1);
    EXPECT_DOUBLE_EQ(later->Director->GetRootSpeed(), 0.5);
}

TEST_F(RaceTest, ARaceNeedsFragmentsWithTimelines) {
    engine::LogCapture log;
    Start({});
    auto broken = Frag("Downhill", 0.0f, 1.0);
    broken->Director = {};
    // One fragment without a timeline makes the whole list refused, even though the first fragment
    // is complete.
    Start({Frag("Downhill", 0.0f, 1.0), broken});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_FALSE(rider->CurrDirector());
    // The check comes before the smoke is borrowed, so a refused race leaves nothing to give back.
    EXPECT_EQ(LentEffects(), 0);
}

}  // namespace
