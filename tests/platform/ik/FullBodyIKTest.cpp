// Full-body IK on a small mixamo-named skeleton: limbs reach their effectors (or as far as
// they can), weights blend, the body effector moves the pelvis, and the solve runs after
// late update.

#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/ik/FullBodyIK.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::FullBodyIK;
using engine::Handle;
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using engine::testing_support::Near;

// Parents the bone before placing it, so `local` is an offset from the parent's joint. The
// reference returned stays in use after the local handle is gone, so the bone must live on in the
// scene without it.
Transform& Bone(const std::string& name, Transform& parent, const Vector3& local) {
    auto bone = SceneObject::Create(name);
    bone->transform().SetParent(&parent, false);
    bone->transform().SetLocalPosition(local);
    return bone->transform();
}

// Builds one left arm under the hips. In the rest pose the world positions are hips (0, 1, 0),
// spine (0, 1.2, 0), upper arm (-0.2, 1.5, 0), forearm (-0.5, 1.5, 0) and hand (-0.8, 1.5, 0),
// which gives the arm a reach of 0.3 + 0.3 = 0.6. The expected values in the tests follow from
// these.
class FullBodyIKTest : public engine_test::EngineTest {
protected:
    FullBodyIKTest() {
        root = SceneObject::Create("Tourist");
        Transform& hips = Bone("mixamorig:Hips", root->transform(), {0.0f, 1.0f, 0.0f});
        Bone("mixamorig:Spine", hips, {0.0f, 0.2f, 0.0f});
        Transform& arm = Bone("mixamorig:LeftArm", hips, {-0.2f, 0.5f, 0.0f});
        Transform& forearm = Bone("mixamorig:LeftForeArm", arm, {-0.3f, 0.0f, 0.0f});
        hand = &Bone("mixamorig:LeftHand", forearm, {-0.3f, 0.0f, 0.0f});
        ik = root->AddComponent<FullBodyIK>();
    }
    // The `::` matters: inside the class an unqualified Bone would find this member again and
    // recurse without end.
    Transform& Bone(const std::string& name, Transform& parent, const Vector3& local) {
        return ::Bone(name, parent, local);
    }
    Handle<SceneObject> root;
    Transform* hand = nullptr;
    Handle<FullBodyIK> ik;
};

TEST_F(FullBodyIKTest, LimbReachesItsEffectorByWeight) {
    // World position of the upper arm at rest: hips at y 1.0 plus the local offset (-0.2, 0.5, 0).
    const Vector3 shoulder(-0.2f, 1.5f, 0.0f);
    const Vector3 start = hand->position();
    struct Case {
        Vector3 target;
        float weight;
        Vector3 expected;
        float tolerance;
    };
    const Case cases[] = {
        {shoulder + Vector3(-0.3f, -0.3f, 0.2f), 1.0f, shoulder + Vector3(-0.3f, -0.3f, 0.2f), 2e-3f},  // within reach
        // As far as the arm goes, kept a hair short of straight.
        {shoulder + Vector3(0.0f, -2.0f, 0.0f), 1.0f, shoulder + Vector3(0.0f, -0.6f, 0.0f), 1e-2f},
        {shoulder + Vector3(-0.3f, -0.3f, 0.0f), 0.5f, Vector3::Lerp(start, shoulder + Vector3(-0.3f, -0.3f, 0.0f), 0.5f), 2e-3f},
    };
    // The first target is about 0.47 from the shoulder, inside the reach of 0.6. The second is 2.0
    // away, so the hand stops 0.6 below the shoulder. The third has half weight: from (-0.8, 1.5,
    // 0) towards (-0.5, 1.2, 0) the hand ends at (-0.65, 1.35, 0).
    for (const auto& c : cases) {
        ik->FindBones();
        ik->leftHandEffector.position = c.target;
        ik->leftHandEffector.positionWeight = c.weight;
        ik->Solve();
        EXPECT_TRUE(Near(hand->position(), c.expected, c.tolerance)) << c.weight;
        // The bones keep their lengths.
        EXPECT_NEAR(Vector3::Distance(hand->position(), hand->parent()->position()), 0.3f, 1e-4f);
        // Back to the rest pose for the next case. Without it the half-weight case would blend
        // from the previous solution and no longer from `start`. Rotations are enough, because the
        // bones keep their offsets.
        hand->parent()->SetLocalRotation(Quaternion::identity);
        hand->parent()->parent()->SetLocalRotation(Quaternion::identity);
    }
}

TEST_F(FullBodyIKTest, TargetTransformAndRotationWeightTurnTheEndBone) {
    auto target = SceneObject::Create("Grip");
    target->transform().SetPosition({-0.5f, 1.2f, 0.3f});
    target->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The effector's own position is never set here, so the hand can only get to the grip through
    // the target transform. The grip is about 0.52 from the shoulder, within reach.
    ik->leftHandEffector.target = Handle<Transform>::From(&target->transform());
    ik->leftHandEffector.positionWeight = 1.0f;
    ik->leftHandEffector.rotationWeight = 1.0f;
    driver.Step(0.02f);
    EXPECT_TRUE(Near(hand->position(), {-0.5f, 1.2f, 0.3f}, 2e-3f));
    EXPECT_LT(Quaternion::Angle(hand->rotation(), target->transform().rotation()), 0.1f);
}

TEST_F(FullBodyIKTest, BodyEffectorMovesThePelvisAndSolverWeightScalesAll) {
    ik->bodyEffector.position = {0.0f, 1.0f, 0.5f};  // spine at (0, 1.2, 0)
    ik->bodyEffector.positionWeight = 1.0f;
    ik->solverWeight = 0.5f;
    ik->Solve();
    // The effector asks the spine to go from (0, 1.2, 0) to (0, 1, 0.5), a shift of (0, -0.2,
    // 0.5). Half the solver weight leaves (0, -0.1, 0.25), which is added to the pelvis at (0, 1,
    // 0).
    EXPECT_TRUE(Near(ik->pelvis()->position(), {0.0f, 0.9f, 0.25f}));
    ik->solverWeight = 0.0f;
    ik->Solve();
    // Weight zero leaves the pose as it stands; it does not return the pelvis to rest.
    EXPECT_TRUE(Near(ik->pelvis()->position(), {0.0f, 0.9f, 0.25f}));
}

TEST_F(FullBodyIKTest, SolvesAfterLateUpdateWhileEnabled) {
    struct Animate : engine::Component {
        Transform* hand = nullptr;
        Vector3 seen;
        // Records the hand as late update sees it, so that the order of the two stages can be
        // checked after the frame.
        void LateUpdate() override { seen = hand->position(); }
    };
    auto animate = root->AddComponent<Animate>();
    animate->hand = hand;
    const Vector3 rest = hand->position();
    ik->leftHandEffector.position = {-0.5f, 1.2f, 0.0f};
    ik->leftHandEffector.positionWeight = 1.0f;
    driver.Step(0.02f);
    EXPECT_TRUE(Near(animate->seen, rest));  // late update saw the animated pose
    EXPECT_TRUE(Near(hand->position(), {-0.5f, 1.2f, 0.0f}, 2e-3f));
    // No animator rewrites the pose here, so the solved arm is straightened by hand. The next
    // frame then shows whether the disabled component still bends it.
    hand->parent()->SetLocalRotation(Quaternion::identity);
    hand->parent()->parent()->SetLocalRotation(Quaternion::identity);
    ik->SetEnabled(false);
    driver.Step(0.02f);
    EXPECT_TRUE(Near(hand->position(), rest));
}

}  // namespace
