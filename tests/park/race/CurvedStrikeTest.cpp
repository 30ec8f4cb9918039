// The curved strikes (a copy of the struck rider's body flies along a curve while the rider is
// hidden and paused) and the collision animation of the slowing and broadside skills.

#include <gtest/gtest.h>

#include "park/race/skills/SingleSlowSkill.h"
#include "park/race/skills/SingleStrikeBroadsideSkill.h"
#include "park/race/skills/SingleStrikeCentreSkill.h"
#include "platform/camera/Camera.h"
#include "platform/engine/LineRenderer.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/render/ParticleSystem.h"
#include "tests/park/race/RaceFixture.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// A quarter is exact in binary, so four steps add up to exactly 1 and the tests can name the frame
// on which a flight ends.
constexpr float kStep = 0.25f;  // four flight steps of a one-second flight at rate 1

// Two keys of one value at both ends of the 0 to 1 range: Flat(2) as the speed curve means rate 2
// for the whole flight.
nlohmann::json Flat(float value) {
    return nlohmann::json::array({{{"time", 0}, {"value", value}}, {{"time", 1}, {"value", value}}});
}
// Rises from 0 to 1 along the flight.
nlohmann::json Rising() {
    // Both tangents equal the slope between the keys, which makes the curve a straight line: at
    // 0.75 it reads 0.75. The spin check relies on this.
    return nlohmann::json::array({{{"time", 0}, {"value", 0}, {"outTangent", 1}},
                                  {{"time", 1}, {"value", 1}, {"inTangent", 1}}});
}

// Holds the striker, the struck rider, the camera, the carrier and the two anchors, plus the
// editor fields that tie them to a skill. A test adjusts `fields` or `paths`, makes a skill,
// strikes, and then steps frames while it watches the carrier and `completes`.
class CurvedStrikeTest : public race_test::RaceTest {
protected:
    CurvedStrikeTest() {
        riderObject->transform().SetPosition(kStruck);
        // The copy is made from "Root", so both nodes must hang below it before a strike. "Pivot"
        // gives the resume test a rotation to clear; "Sparks" shows what happens to particle
        // objects in the copy.
        Node(*riderObject->transform().Find("Root"), "Pivot");
        Node(*riderObject->transform().Find("Root"), "Sparks")->sceneObject().AddComponent<engine::ParticleSystem>();
        striker = engine::SceneObject::Create("Striker");
        // The collision animation adds its animator to this child, so a striker needs it as much
        // as a rider does.
        Node(striker->transform(), "Root");
        auto cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->transform().SetPosition(kCamera);
        camera = cameraObject->AddComponent<engine::Camera>();
        carrier = engine::SceneObject::Create("Carrier");
        resetRoot = Node(carrier->transform(), "ResetRoot");
        // The keys are the names that the {"$object", ...} references in `fields` resolve to.
        paths = {{"Carrier", carrier},
                 {"Begin", engine::SceneObject::Create("Begin")},
                 {"End", engine::SceneObject::Create("End")}};
        // Both limits of the angle range are 90, which takes the chance out of the spin. A height
        // of 2 times a flat curve of 1 lifts the whole path by 2 until the last frame.
        fields = {{"singleStrikeTourist", {{"$object", "Carrier"}}},
                  {"_beginPosTrans", {{"$object", "Begin"}}},
                  {"_endPosTrans", {{"$object", "End"}}},
                  {"RandomRevolveAngle", {90, 90}},
                  {"duration", 1},
                  {"_height", 2},
                  {"_posYCurve", Flat(1)},
                  {"_speedCurve", Flat(1)},
                  {"_revolveSpeedCurve", Rising()}};
        driver.Step(kStep);  // the flight's first step reads this frame's time
    }

    // The skill reads its fields here, so values meant for it belong in `fields` and `paths`
    // beforehand. Each call also points `line` at the newest skill's renderer, and checks on
    // `line` then concern that skill.
    template <class Skill>
    engine::Handle<Skill> MakeSkill() {
        auto object = engine::SceneObject::Create("Skill");
        line = object->AddComponent<engine::LineRenderer>();
        auto skill = object->AddComponent<Skill>();
        skill->ReadEditorFields(framework::SceneFields(fields, paths, "Skill"));
        return skill;
    }
    // Starts the flight at once, with its first step at t = 0 inside the call. The callback counts
    // into the fixture and `completes` is not reset here, so a test that strikes repeatedly resets
    // it or counts on.
    void Strike(Ridgefell::CurvedStrikeSkill& skill, framework::Asset effect = nullptr) {
        skill.RegisterObject(engine::Handle<Transform>::From(&striker->transform()),
                             engine::Handle<Transform>::From(&riderObject->transform()), camera, std::move(effect),
                             [this] { ++completes; });
    }
    void Steps(int count) {
        for (int frame = 0; frame < count; ++frame) driver.Step(kStep);
    }
    // The strike itself moves this anchor, so the value means something only after Strike.
    Vector3 End() const { return paths.at("End")->transform().position(); }

    // The camera sits behind and above the origin while the rider is ahead of it, so flying
    // straight on and flying towards the camera are clearly different directions.
    static constexpr Vector3 kStruck{0, 0, 10};
    static constexpr Vector3 kCamera{0, 5, -10};
    engine::Handle<engine::SceneObject> striker, carrier;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::LineRenderer> line;
    Transform* resetRoot = nullptr;
    framework::SceneObjectPaths paths;
    nlohmann::json fields;
    int completes = 0;
};

// Follows one complete flight: what changes inside the strike call, the path and spin on the way,
// the last frame, and the restoring of the rider one frame after that.
TEST_F(CurvedStrikeTest, TheCentreStrikeHidesAndPausesTheRiderFliesACopyAndBringsTheRiderBack) {
    // A race has to be running, or there would be no timeline whose pause and resume could be
    // checked.
    auto downhill = Frag("Downhill", 0.0f, 100.0);
    Start({downhill});
    auto skill = MakeSkill<Ridgefell::SingleStrikeCentreSkill>();
    // Capturing starts before the strike so that the whole flight's log is counted at the end.
    engine::LogCapture log;
    Strike(*skill);
    // No frame has passed yet: pausing, hiding and copying all happen within the strike call.
    EXPECT_TRUE(downhill->Director->isPaused());
    EXPECT_FALSE(riderObject->activeSelf());
    EXPECT_FALSE(riderObject->GetComponent<engine::Animator>()->enabled());
    ASSERT_EQ(resetRoot->childCount(), 1);
    EXPECT_EQ(resetRoot->GetChild(0)->name(), "Root");
    EXPECT_EQ(resetRoot->GetChild(0)->localPosition(), Vector3::zero);
    ASSERT_TRUE(resetRoot->Find("Root/Sparks")->sceneObject().GetComponent<engine::ParticleSystem>());
    // The particle object is switched off in the copy alone. The original keeps its own active
    // flag even though its hidden parent makes it invisible.
    EXPECT_FALSE(resetRoot->Find("Root/Sparks")->sceneObject().activeSelf());
    EXPECT_TRUE(riderObject->transform().Find("Root/Sparks")->sceneObject().activeSelf());

    // Straight along the strike (randomResult 0): the end lies |aim - struck| further along z.
    EXPECT_EQ(skill->finalForward, (Vector3{0, 0, 1}));
    // The aim point lies 12 beyond the camera on the ray from the origin. The camera is about
    // 11.18 away, so the aim is about (0, 10.37, -20.73), some 32.43 from the struck rider, and
    // the end anchor lands near z = 42.43.
    const Vector3 towardsCamera = (kCamera - Vector3::zero).normalized();
    const Vector3 aim = kCamera + towardsCamera * 12.0f;
    EXPECT_NEAR(End().z, 10.0f + Vector3::Distance(aim, kStruck), 1e-4f);

    Steps(3);  // steps at t = 0.25, 0.5, 0.75 (t = 0 ran at once)
    // Three quarters of the straight way from the struck position to the end anchor, plus the
    // constant lift of 2.
    const Vector3 atThreeQuarters = kStruck + (End() - kStruck) * 0.75f + Vector3{0, 2, 0};
    EXPECT_LE(Vector3::Distance(carrier->transform().position(), atThreeQuarters), 1e-4f);
    // Spun by the rising fraction of 90 degrees, about the world forward axis.
    EXPECT_NEAR(Quaternion::Angle(resetRoot->rotation(), Quaternion::AngleAxis(-67.5f, Vector3::forward)), 0.0f, 0.05f);
    // The line stays empty while the copy is under way; its points appear together on the last
    // frame.
    EXPECT_EQ(line->positionCount(), 0);

    // The fourth step reaches t = 1. The carrier then stands exactly on the end anchor, without
    // the lift of 2, and the line has one point for each of the four steps.
    Steps(1);
    EXPECT_EQ(line->positionCount(), 4);
    EXPECT_EQ(carrier->transform().position(), End());
    // Completion comes one frame after arrival, so the copy is seen at its end point before the
    // rider returns.
    EXPECT_EQ(completes, 0);
    Steps(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(riderObject->activeSelf());
    EXPECT_FALSE(downhill->Director->isPaused());
    EXPECT_TRUE(riderObject->GetComponent<engine::Animator>()->enabled());
    // The centre strike removes its copy on completion; the broadside strike keeps its own.
    EXPECT_EQ(resetRoot->childCount(), 0);
    // One timer line for the whole flight, not one per step.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), (std::vector<std::string>{"testTimer          1"}));
    // More frames must not report the same flight a second time.
    Steps(3);
    EXPECT_EQ(completes, 1);
}

// The clock advances by frame time times rate. At rate 2 each frame adds 0.5 and the flight takes
// two frames; at rate 1 it takes four. A rate of 0 or -3 would keep the clock from reaching 1, so
// it is replaced by 1 and also gives four.
TEST_F(CurvedStrikeTest, TheFlightClockRunsAtTheSpeedCurveAndARateOfZeroOrLessCountsAsOne) {
    struct Case {
        float rate;
        int points;  // flight steps, the last frame's line
    };
    for (const Case& c : {Case{2.0f, 2}, Case{1.0f, 4}, Case{0.0f, 4}, Case{-3.0f, 4}}) {
        fields["_speedCurve"] = Flat(c.rate);
        // The counter is shared by all cases, so each one starts it from zero.
        completes = 0;
        auto skill = MakeSkill<Ridgefell::SingleStrikeCentreSkill>();
        Strike(*skill);
        // Stops on the frame that draws the line, where completion is still one frame away.
        Steps(c.points);
        EXPECT_EQ(line->positionCount(), c.points) << "rate " << c.rate;
        EXPECT_EQ(completes, 0) << "rate " << c.rate;
        Steps(1);
        EXPECT_EQ(completes, 1) << "rate " << c.rate;
    }
}

// Steps no frames, because the direction and the end anchor are settled inside the strike call.
TEST_F(CurvedStrikeTest, TheBlendTurnsTheFlightFromTheStrikeTowardsTheAimPointAtTheRightHeight) {
    // randomResult 1: straight towards the aim point; the broadside aims at the struck rider's height.
    fields["randomResult"] = {1, 1};
    const Vector3 towardsCamera = kCamera.normalized();
    const Vector3 aim = kCamera + towardsCamera * 12.0f;
    auto centre = MakeSkill<Ridgefell::SingleStrikeCentreSkill>();
    Strike(*centre);
    EXPECT_LE(Vector3::Distance(centre->finalForward, (aim - kStruck).normalized()), 1e-4f);
    // The end lies as far from the struck rider as the aim point does. With the direction turned
    // fully towards the aim, the two points coincide.
    EXPECT_LE(Vector3::Distance(End(), aim), 1e-3f);

    auto broadside = MakeSkill<Ridgefell::SingleStrikeBroadsideSkill>();
    Strike(*broadside);
    // Replacing the aim's height of about 10.37 with the rider's 0 leaves a purely level flight
    // along -z, so the end anchor keeps height 0.
    const Vector3 level{aim.x, kStruck.y, aim.z};
    EXPECT_LE(Vector3::Distance(broadside->finalForward, (level - kStruck).normalized()), 1e-4f);
    EXPECT_FLOAT_EQ(End().y, kStruck.y);
}

TEST_F(CurvedStrikeTest, TheBroadsideCopyKeepsItsHitEffectAndStaysAfterTheFlight) {
    auto skill = MakeSkill<Ridgefell::SingleStrikeBroadsideSkill>();
    fields["randomResult"] = {0, 0};
    // The prefab has a child because the skill turns the effect's first child, not its root, along
    // the flight.
    const auto effect = std::make_shared<framework::AssetDocument>(framework::AssetDocument{
        "Assets/Hit.prefab", "Prefab",
        nlohmann::json::parse(R"({"$type": "Prefab", "name": "Hit", "children": [{"name": "Spark"}]})")});
    Strike(*skill, effect);
    // The effect hangs on the copy's own "Root/Effect" node, which came along from the fixture's
    // rider, so it flies with the copy.
    Transform* hit = resetRoot->Find("Root/Effect/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->localPosition(), Vector3::zero);
    EXPECT_EQ(hit->GetChild(0)->forward(), skill->finalForward);
    // Four flight steps and the completing one. The child still under ResetRoot afterwards is the
    // copy.
    Steps(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(resetRoot->childCount(), 1);
}

// `isTest` and `resume` are request flags: a test sets one and the skill acts on it in its next
// frame.
TEST_F(CurvedStrikeTest, RequestsSetTheFlightUpAgainAndPutTheRiderBackAtTheBeginAnchor) {
    auto skill = MakeSkill<Ridgefell::SingleStrikeBroadsideSkill>();
    Strike(*skill);
    // Restarts the flight in the first frame. The original would have completed on step 5; the new
    // one completes on step 6, after the same five frames counted from its own start.
    skill->isTest = true;
    Steps(1);
    EXPECT_FALSE(skill->isTest);
    EXPECT_EQ(resetRoot->childCount(), 2);  // a further copy
    Steps(4);
    EXPECT_EQ(completes, 0);  // the flight began again one frame later
    Steps(1);
    EXPECT_EQ(completes, 1);

    // Moves the rider and turns both it and its pivot, so each value that the resume request
    // resets differs from its target beforehand.
    riderObject->transform().SetPosition({4, 4, 4});
    riderObject->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
    Transform* pivot = riderObject->transform().Find("Root/Pivot");
    pivot->SetLocalEulerAngles({10, 20, 30});
    skill->resume = true;
    Steps(1);
    // The begin anchor took the struck position when the strike was set up, so that is where the
    // rider returns.
    EXPECT_EQ(riderObject->transform().position(), kStruck);
    EXPECT_EQ(riderObject->transform().localRotation(), Quaternion::identity);
    EXPECT_EQ(pivot->localEulerAngles(), Vector3::zero);
}

TEST_F(CurvedStrikeTest, AStrikeWithoutItsCarrierIsLoggedAndLeavesTheRiderAlone) {
    // The object and the reference to it both go before the skill is made, so the skill reads its
    // fields without a carrier.
    paths.erase("Carrier");
    fields.erase("singleStrikeTourist");
    auto skill = MakeSkill<Ridgefell::SingleStrikeCentreSkill>();
    engine::LogCapture log;
    Strike(*skill);
    // The check for missing parts comes before the rider is touched; otherwise it would stay
    // hidden with no flight to bring it back.
    EXPECT_TRUE(riderObject->activeSelf());
    EXPECT_TRUE(riderObject->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a strike needs"));
}

// Adds two controllers on disk, one with a "Collision" clip of 0.5 s, which is two frames of
// kStep, and one without that state. Tests choose between them through `_overrideController`
// before making a skill.
class CollisionTest : public CurvedStrikeTest {
protected:
    CollisionTest() {
        std::ofstream(folder.path() / "Assets/Collision.controller.json") << R"({"$type": "AnimatorController",
            "states": ["Ride", "Collision"], "clips": [{"state": "Collision", "length": 0.5}]})";
        std::ofstream(folder.path() / "Assets/NoCollision.controller.json")
            << R"({"$type": "AnimatorController", "states": ["Ride"]})";
        fields["_overrideController"] = {{"$asset", "Assets/Collision.controller"}};
    }
    // Looks on the "Root" child, apart from the rider's own animator. The handle is empty when no
    // animator was added, but "Root" itself must exist.
    engine::Handle<engine::Animator> RootAnimator(const engine::SceneObject& rider) const {
        return rider.transform().Find("Root")->sceneObject().GetComponent<engine::Animator>();
    }
};

TEST_F(CollisionTest, TheHitRiderPlaysCollisionOnAnAddedAnimatorUntilTheClipHasPlayed) {
    auto skill = MakeSkill<Ridgefell::SingleSlowSkill>();
    skill->RegisterObject(striker);
    // The handle turns false once the component is destroyed, which is how the test sees the
    // animation end.
    const auto first = RootAnimator(*striker);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentStateName(), "Collision");
    const auto overrides =
        std::dynamic_pointer_cast<const engine::AnimatorOverrideController>(first->runtimeAnimatorController());
    // The added animator plays through an override wrapped around the loaded controller; the two
    // states show that the controller behind it came from the file.
    ASSERT_TRUE(overrides);
    ASSERT_TRUE(overrides->runtimeAnimatorController());
    EXPECT_EQ(overrides->runtimeAnimatorController()->states.size(), 2u);
    // After 0.25 s the 0.5 s clip is still running; by 0.75 s the animator has been removed.
    Steps(1);
    EXPECT_TRUE(first);
    Steps(2);
    EXPECT_FALSE(first);

    // The next animator's override is made from the last one; a new hit stops the running
    // animation, so the first rider's animator stays.
    skill->RegisterObject(riderObject);
    const auto second = RootAnimator(*riderObject);
    skill->RegisterObject(striker);
    // The second override wraps the first override object instead of the controller from disk, so
    // the overrides form a chain.
    EXPECT_EQ(std::dynamic_pointer_cast<const engine::AnimatorOverrideController>(second->runtimeAnimatorController())
                  ->runtimeAnimatorController(),
              overrides);
    Steps(3);
    EXPECT_TRUE(second);
    EXPECT_FALSE(RootAnimator(*striker));

    // Claer ends the running animation and also removes the skill component, so both handles are
    // empty one frame later.
    skill->RegisterObject(striker);
    skill->Claer();
    Steps(1);
    EXPECT_FALSE(RootAnimator(*striker));
    EXPECT_FALSE(skill);
}

// Without a matching clip the wait is zero, so the animator is added and then gone on the next
// frame.
TEST_F(CollisionTest, AMissingCollisionClipWaitsNoTimeAndTheBroadsideAnimatesTheStriker) {
    fields["_overrideController"] = {{"$asset", "Assets/NoCollision.controller"}};
    auto slow = MakeSkill<Ridgefell::SingleSlowSkill>();
    slow->RegisterObject(riderObject);
    ASSERT_TRUE(RootAnimator(*riderObject));
    Steps(1);
    EXPECT_FALSE(RootAnimator(*riderObject));

    fields["_overrideController"] = {{"$asset", "Assets/Collision.controller"}};
    auto broadside = MakeSkill<Ridgefell::SingleStrikeBroadsideSkill>();
    Strike(*broadside);
    // For the broadside the striker gets the animation, although the other rider is the one that
    // flies.
    ASSERT_TRUE(RootAnimator(*striker));
    EXPECT_EQ(RootAnimator(*striker)->currentStateName(), "Collision");
    // Unlike the slowing skill's Claer, this removes the animator and leaves the skill component
    // in place.
    broadside->Clear();
    Steps(1);
    EXPECT_FALSE(RootAnimator(*striker));
    EXPECT_TRUE(broadside);
}

}  // namespace
