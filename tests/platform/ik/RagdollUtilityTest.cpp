// The spectators' ragdoll utility: bone bodies held kinematic while animated, released by
// EnableRagdoll (once), blended back to the animated pose by DisableRagdoll, with the animator
// and the full-body IK switched as documented.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/ik/RagdollUtility.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsGround.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Handle;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using engine::testing_support::Near;

// Two sphere bodies, the spine 0.5 above the hips and jointed to them, stand for a skeleton over
// solid ground.
class RagdollUtilityTest : public engine_test::EngineTest {
protected:
    RagdollUtilityTest() {
        // Gravity is set here so that the falls do not depend on a value left by another test.
        engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f});
        testing_support::MakeGround();

        spectator = SceneObject::Create("Spectator");
        animator = spectator->AddComponent<engine::Animator>();
        ik = spectator->AddComponent<engine::FullBodyIK>();
        hips = Body("mixamorig:Hips", spectator->transform(), {0.0f, 1.0f, 0.0f});
        spine = Body("mixamorig:Spine", hips->transform(), {0.0f, 0.5f, 0.0f});
        auto joint = spine->sceneObject().AddComponent<engine::Joint>();
        joint->SetConnectedBody(hips);
        utility = spectator->AddComponent<engine::RagdollUtility>();
        // One frame passes before each test body, which expects the bones to be kinematic and the
        // IK to be off already.
        driver.Step(0.02f);
    }
    Handle<Rigidbody> Body(const std::string& name, engine::Transform& parent, const Vector3& local) {
        auto bone = SceneObject::Create(name);
        bone->transform().SetParent(&parent, false);
        bone->transform().SetLocalPosition(local);
        bone->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        return bone->AddComponent<Rigidbody>();
    }
    // Each frame is 0.02 s, so five of them make 0.1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(0.02f);
    }
    Handle<SceneObject> spectator;
    Handle<engine::Animator> animator;
    Handle<engine::FullBodyIK> ik;
    Handle<Rigidbody> hips, spine;
    Handle<engine::RagdollUtility> utility;
};

TEST_F(RagdollUtilityTest, FallsWhenEnabledAndBlendsBackWhenDisabled) {
    EXPECT_FALSE(ik->enabled());  // off from the start
    EXPECT_TRUE(hips->isKinematic());
    // In these 0.2 s a free body would drop by about 0.2 m, enough to fail the position check if
    // the bones were not held.
    Frames(10);
    EXPECT_TRUE(Near(hips->transform().position(), {0.0f, 1.0f, 0.0f}));

    utility->EnableRagdoll();
    EXPECT_TRUE(utility->isRagdoll());
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(ik->enabled());
    // 1.2 s is ample: a free fall of 1 m takes about 0.45 s.
    Frames(60);
    EXPECT_LT(hips->transform().position().y, 0.5f);
    // The joint must hold the two bodies at their initial distance of 0.5 through the fall.
    EXPECT_NEAR(Vector3::Distance(hips->transform().position(), spine->transform().position()), 0.5f, 0.05f);

    utility->DisableRagdoll();
    // The bodies turn kinematic at once, but isRagdoll stays true and the animator is not expected
    // back until the blend is over.
    EXPECT_TRUE(hips->isKinematic());
    Frames(5);  // 0.1 s: halfway
    EXPECT_TRUE(utility->isRagdoll());
    EXPECT_LT(hips->transform().position().y, 1.0f);
    // Eleven frames make 0.22 s, just past the end of a blend that was halfway at 0.1 s.
    Frames(6);
    EXPECT_FALSE(utility->isRagdoll());
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(Near(hips->transform().position(), {0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(spine->transform().position(), {0.0f, 1.5f, 0.0f}));
}

TEST_F(RagdollUtilityTest, RepeatedSwitchesInTheSameStateDoNothing) {
    utility->DisableRagdoll();  // not in ragdoll state
    EXPECT_TRUE(animator->enabled());
    utility->EnableRagdoll();
    Frames(30);
    const Vector3 lying = hips->transform().position();
    // Were the pose stored again here, the blend would lead back to the lying pose and the check
    // on the hips below would fail.
    utility->EnableRagdoll();  // already a ragdoll: the animated pose stays the one of the first call
    utility->DisableRagdoll();
    Frames(15);
    EXPECT_TRUE(Near(hips->transform().position(), {0.0f, 1.0f, 0.0f}));
    // Shows that the hips really had left their place, so that the match above is the work of the
    // blend.
    EXPECT_GT(Vector3::Distance(lying, hips->transform().position()), 0.3f);
}

}  // namespace
