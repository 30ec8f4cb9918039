// The park's props: doors, spectators and spectator groups, the flipping bike, saving and
// restoring an object's visible state, combining meshes, the unlock model and the animation
// helpers, each driven through the frames and trigger events as the park drives them.

#include <gtest/gtest.h>

#include <set>

#include "park/props/AnimationHelpers.h"
#include "park/props/AutoOpenDoor.h"
#include "park/props/BehaviorRecovery.h"
#include "park/props/BikeAnimator.h"
#include "park/props/MeshesHelper.h"
#include "park/props/Spectators.h"
#include "park/props/UnlockModelController.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Vector3;
using engine::testing_support::Near;

constexpr float kFrame = 1.0f / 30;

class PropsTest : public engine_test::EngineTest {
protected:
    PropsTest() { engine::RegisterAnimationSceneTypes(); }

    void Seconds(float seconds) {
        // The time is rounded up to whole frames. The small tolerance keeps a rounding remainder
        // from adding a frame: 0.2 s is 6 frames, not 7.
        for (float left = seconds; left > 1e-4f; left -= kFrame) driver.Step(kFrame);
    }
    // A collider on a new object with that tag and layer.
    Handle<engine::Collider> Visitor(const std::string& tag, const std::string& layer = "Default") {
        auto object = SceneObject::Create("Visitor");
        object->SetTag(tag);
        object->SetLayer(engine::LayerMask::NameToLayer(layer));
        return object->AddComponent<engine::SphereCollider>();
    }
    Handle<engine::Animator> AnimatorOn(const Handle<SceneObject>& object, std::vector<std::string> states) {
        auto animator = object->AddComponent<engine::Animator>();
        animator->SetStates(std::move(states));
        return animator;
    }
};

TEST_F(PropsTest, DoorOpensForTaggedVisitorsAndClosesAfterItsTime) {
    struct Case {
        bool continuedOpen;
        float closedAfter;  // seconds after the entry, with the visitor staying inside for 3 s
    };
    // Visits last 90 frames, which is 3 s. Without continued opening the door closes 2 s after the
    // entry, even with the visitor inside. With it every stay restarts the 2 s, so closing comes
    // at 3 + 2 = 5 s.
    for (const Case c : {Case{false, 2.0f}, Case{true, 5.0f}}) {
        SCOPED_TRACE(c.continuedOpen);
        auto door = SceneObject::Create("Door");
        auto animator = AnimatorOn(door, {"Closed"});
        auto logic = door->AddComponent<Ridgefell::AutoOpenDoor>();
        logic->isContinuedOpen = c.continuedOpen;
        // The door counts as closed as soon as the component is added, before any frame has run. A
        // visitor with the wrong tag must leave it that way.
        EXPECT_TRUE(animator->GetBool("Close"));
        logic->OnTriggerEnter(*Visitor("Staff"));
        EXPECT_TRUE(animator->GetBool("Close"));
        auto tourist = Visitor("Tourist");
        logic->OnTriggerEnter(*tourist);
        EXPECT_FALSE(animator->GetBool("Close"));
        float closedAt = -1.0f;
        // 240 frames are 8 s, longer than either case needs. If the door never closes, closedAt
        // stays -1 and the comparison below fails instead of the loop running on.
        for (int frame = 1; frame <= 240 && closedAt < 0; ++frame) {
            if (frame <= 90) logic->OnTriggerStay(*tourist);
            driver.Step(kFrame);
            if (animator->GetBool("Close")) closedAt = static_cast<float>(frame) * kFrame;
        }
        EXPECT_NEAR(closedAt, c.closedAfter, 2 * kFrame);
    }
}

TEST_F(PropsTest, SpectatorFallsOnlyForBigFallsAndGetsUpTenSecondsAfterTheLastHit) {
    auto spectator = SceneObject::Create("Spectator");
    auto ragdoll = spectator->AddComponent<engine::RagdollUtility>();
    auto audience = spectator->AddComponent<Ridgefell::Audience>();
    driver.Step(kFrame);
    audience->OnTriggerEnter(*Visitor("Untagged", "SmallFall"));
    EXPECT_FALSE(ragdoll->isRagdoll());
    auto crash = Visitor("Untagged", "BigFall");
    // The layer decides here, as both visitors carry the same tag.
    audience->OnTriggerEnter(*crash);
    EXPECT_TRUE(ragdoll->isRagdoll());
    Seconds(6.0f);
    audience->OnTriggerEnter(*crash);
    // This is 15 s after the first hit but only 9 s after the second. Still lying down shows that
    // the second hit restarted the ten seconds. Another 1.5 s brings it to 10.5 s, and the
    // spectator is up.
    Seconds(9.0f);
    EXPECT_TRUE(ragdoll->isRagdoll());
    Seconds(1.5f);
    EXPECT_FALSE(ragdoll->isRagdoll());
}

TEST_F(PropsTest, SpectatorGroupWavesThenCoolsDown) {
    auto group = SceneObject::Create("Group");
    std::vector<Handle<engine::Animator>> people;
    for (const char* name : {"A", "B", "C"}) {
        auto person = SceneObject::Create(name);
        person->transform().SetParent(&group->transform());
        people.push_back(AnimatorOn(person, {"NormalIdle", "Idle_2", "Idle_3", "Waving", "StandingClap"}));
    }
    // The third person is switched off before the group component is added, so the group collects
    // only the two active ones.
    people[2]->sceneObject().SetActive(false);
    auto crowd = group->AddComponent<Ridgefell::AudienceGroup>();
    driver.Step(kFrame);
    ASSERT_EQ(crowd->audiences.size(), 2u);
    // Either clip counts as waving, so the check does not depend on which one a person was given.
    // Both collected people have to be in one of them.
    const auto waving = [&] {
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& state = people[i]->currentStateName();
            if (state != "Waving" && state != "StandingClap") return false;
        }
        return true;
    };
    auto rider = Visitor("Tourist");
    crowd->OnTriggerEnter(*rider);
    EXPECT_TRUE(waving());
    EXPECT_TRUE(crowd->isWaving);
    // 3.1 s is just past the end of the wave. The people have left their waving states by then,
    // but the group does not accept a new visitor yet.
    Seconds(3.1f);
    EXPECT_FALSE(crowd->isWaving);
    EXPECT_FALSE(waving());
    crowd->OnTriggerEnter(*rider);  // cooling down
    EXPECT_FALSE(crowd->isWaving);
    // About 8.1 s after the first visitor the cool-down is over, and the same visitor can start a
    // new wave. The refused entry in between did not prevent that.
    Seconds(5.0f);
    crowd->OnTriggerEnter(*rider);
    EXPECT_TRUE(crowd->isWaving);
}

TEST_F(PropsTest, BikeFlipsAsideAndLandsUprightOnTheTarget) {
    auto bike = SceneObject::Create("Bike");
    bike->transform().SetPosition({0, 0, 0});
    bike->transform().SetEulerAngles({0, 90, 0});  // forward is +x
    auto flip = bike->AddComponent<Ridgefell::BikeAnimator>();
    flip->deviation = {2, 1, 3};
    auto target = SceneObject::Create("Target");
    target->transform().SetPosition({5, 0, 5});
    // One frame runs before the flip so that the component has started.
    driver.Step(kFrame);
    EXPECT_FLOAT_EQ(flip->GetDuration(), 0.55f);
    flip->OpenDownBikeAnimator(Handle<engine::Transform>::From(&target->transform()));
    // With the bike at the origin, the point it flips to first is the deviation itself.
    EXPECT_TRUE(Near(flip->tempVector3, {2, 1, 3}, 1e-4f));
    Seconds(0.2f);
    EXPECT_GT(bike->transform().position().y, 0.5f);
    Seconds(0.6f);
    // The last frame inside the landing phase leaves it within one frame's step of the target,
    // where it then stays.
    const auto landed = bike->transform().position();
    // The way from the side point to the target is the root of 9 + 1 + 4, about 3.74 units, so the
    // bike may rest up to about 0.45 units short of it.
    EXPECT_LT(Vector3::Distance(landed, {5, 0, 5}), 0.12f * Vector3::Distance({2, 1, 3}, {5, 0, 5}));
    // A dot product above 0.9 allows a tilt of about 25 degrees, leaving room for the last frame's
    // rotation as well.
    EXPECT_GT(Vector3::Dot(bike->transform().up(), Vector3::up), 0.9f);
    Seconds(1.0f);
    // The positions are compared exactly, because once landed the bike must not be moved at all,
    // not even by a small correction.
    EXPECT_EQ(bike->transform().position(), landed);
}

TEST_F(PropsTest, RecoveryWithoutChildrenOrAnimatorSavesNothing) {
    auto object = SceneObject::Create("Bench");
    auto recovery = object->AddComponent<Ridgefell::BehaviorRecoveryAnimator>();
    const auto node = recovery->GetBehaviorRecoveryNode();
    // A node is returned even when there is nothing to save. The hash of -1 marks that no animator
    // state was recorded, and the time and list stay at their empty values.
    EXPECT_EQ(node->shortNameHash, -1);
    EXPECT_EQ(node->time, 0.0f);
    EXPECT_TRUE(node->listNode.empty());
}

TEST_F(PropsTest, RecoveryParksTheChildrenAndPutsThemBackWithTheAnimatorState) {
    auto object = SceneObject::Create("Stall");
    auto animator = AnimatorOn(object, {"Idle", "Serve"});
    auto holder = SceneObject::Create("Goods");
    holder->transform().SetParent(&object->transform());
    std::vector<Handle<SceneObject>> goods;
    for (int i = 0; i < 2; ++i) {
        goods.push_back(SceneObject::Create("Item" + std::to_string(i)));
        // The parent is set before the local position and scale, so those values are relative to
        // the holder and can be compared directly after the restore.
        goods.back()->transform().SetParent(&holder->transform());
        goods.back()->transform().SetLocalPosition({static_cast<float>(i), 1, 0});
        goods.back()->transform().SetLocalScale({2, 2, 2});
    }
    auto recovery = object->AddComponent<Ridgefell::BehaviorRecoveryAnimator>();
    recovery->recoveryParent = Handle<engine::Transform>::From(&holder->transform());
    animator->Play("Serve", 0, 0.25f);
    // This call does more than read: it records the animator's state and time and also takes the
    // children away from the holder. They are switched off and wait under an object named
    // RecoveryParent.
    const auto node = recovery->GetBehaviorRecoveryNode();
    EXPECT_EQ(node->shortNameHash, engine::Animator::StringToHash("Serve"));
    EXPECT_FLOAT_EQ(node->time, 0.25f);
    ASSERT_EQ(node->listNode.size(), 2u);
    EXPECT_EQ(holder->transform().childCount(), 0);
    for (const auto& item : goods) {
        EXPECT_FALSE(item->activeSelf());
        ASSERT_NE(item->transform().parent(), nullptr);
        EXPECT_EQ(item->transform().parent()->name(), "RecoveryParent");
    }
    // Moving the animator to another state first makes the restore visible. Otherwise Serve would
    // still be playing and the check would prove nothing.
    animator->Play("Idle");
    recovery->SetBehaviorRecoveryNode(node);
    EXPECT_EQ(animator->currentStateName(), "Serve");
    ASSERT_EQ(holder->transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& item = goods[static_cast<std::size_t>(i)];
        EXPECT_TRUE(item->activeSelf());
        // The children must return in their old order, not just in the same number, so each one is
        // compared with the child at its own index.
        EXPECT_EQ(holder->transform().GetChild(i), &item->transform());
        EXPECT_EQ(item->transform().localPosition(), Vector3(static_cast<float>(i), 1, 0));
        EXPECT_EQ(item->transform().localScale(), Vector3(2, 2, 2));
    }
}

std::shared_ptr<engine::Mesh> Triangle() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

// The position is local to the parent, so a nested part adds up its ancestors' offsets. The mesh
// may be null, which leaves a filter with nothing to combine.
Handle<SceneObject> MeshPart(const std::string& name, engine::Transform* parent, Vector3 at,
                             std::shared_ptr<const engine::Mesh> mesh, const std::string& tag = "Untagged") {
    auto part = SceneObject::Create(name);
    part->transform().SetParent(parent);
    part->transform().SetLocalPosition(at);
    part->SetTag(tag);
    part->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    return part;
}

TEST_F(PropsTest, CombineMeshesBakesTheCountedPartsInWorldSpaceUnderTheParent) {
    auto parent = SceneObject::Create("Scenery");
    parent->transform().SetPosition({100, 0, 0});
    auto source = SceneObject::Create("Trees");
    source->transform().SetPosition({10, 0, 0});
    // Only A and B are combined. Flash is left out by its tag, Hidden because it is inactive, and
    // the last two because one mesh has no vertices and the other is missing.
    auto a = MeshPart("A", &source->transform(), {0, 0, 0}, Triangle());
    // B hangs below A and not directly below the source, which shows that the search covers deeper
    // levels too.
    auto b = MeshPart("B", &a->transform(), {0, 0, 5}, Triangle());
    auto flashing = MeshPart("Flash", &source->transform(), {0, 3, 0}, Triangle(), "DoNotFlash");
    auto hidden = MeshPart("Hidden", &source->transform(), {0, 9, 0}, Triangle());
    hidden->SetActive(false);
    MeshPart("Empty", &source->transform(), {0, 0, 0}, std::make_shared<engine::Mesh>());
    MeshPart("None", &source->transform(), {0, 0, 0}, nullptr);

    const auto combined =
        Ridgefell::MeshesHelper::CombineMeshes(Handle<engine::Transform>::From(&parent->transform()), source, false);
    ASSERT_TRUE(combined);
    EXPECT_TRUE(combined->activeSelf());
    EXPECT_EQ(combined->transform().parent(), &parent->transform());
    EXPECT_EQ(combined->transform().localPosition(), Vector3::zero);
    EXPECT_TRUE(combined->GetComponent<engine::MeshRenderer>());
    const auto& mesh = *combined->GetComponent<engine::MeshFilter>()->sharedMesh;
    // A starts at the source's x = 10, and B adds its 5 in z. The parent's x = 100 appears
    // nowhere: the vertices hold the parts' world positions and are not converted to the parent's
    // space.
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{10, 0, 0}, {11, 0, 0}, {10, 1, 0}, {10, 0, 5}, {11, 0, 5}, {10, 1, 5}}));
    // B's indices 0, 1, 2 are raised by the three vertices of A before them and become 3, 4, 5.
    // Without that shift both triangles would draw A.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The combined part is switched off at once, while the source is destroyed only with the next
    // frame. The excluded part stays active until then.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(flashing->activeSelf());
    driver.Step(kFrame);
    EXPECT_FALSE(source);
    EXPECT_TRUE(combined);
}

TEST_F(PropsTest, CombineMeshesOfOnlyDoNotFlashPartsIsEmptyAndStillDestroysTheSource) {
    auto source = SceneObject::Create("Flags");
    MeshPart("Flag", &source->transform(), {0, 0, 0}, Triangle(), "DoNotFlash");
    // An empty parent handle leaves the result at the top of the scene. The caller still gets an
    // object with a filter and a mesh, only without triangles, so it needs no special case for an
    // empty result.
    const auto combined = Ridgefell::MeshesHelper::CombineMeshes({}, source, false);
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->GetComponent<engine::MeshFilter>()->sharedMesh->triangleCount(), 0);
    EXPECT_EQ(combined->transform().parent(), nullptr);
    driver.Step(kFrame);
    EXPECT_FALSE(source);
}

TEST_F(PropsTest, UnlockModelShowsItsPartsAndAnimatesOnlyActiveAnimators) {
    auto model = SceneObject::Create("Unlock");
    auto controller = model->AddComponent<Ridgefell::UnlockModelController>();
    controller->Jia01 = SceneObject::Create("Jia01");
    controller->ArrowSJ = SceneObject::Create("Arrow");
    controller->UnlockAnimator = AnimatorOn(SceneObject::Create("Lock"), {"Idle", "UnLock"});
    controller->ArrowAnimator = AnimatorOn(SceneObject::Create("ArrowAnim"), {"Idle"});
    controller->BoxVisible(false);
    controller->ArrowSJVisible(false);
    controller->UnlockVisible(false);
    EXPECT_FALSE(controller->Jia01->activeSelf());
    EXPECT_FALSE(controller->ArrowSJ->activeSelf());
    // One call drives both animators in different ways: the lock is sent to a named state, and the
    // arrow gets a bool parameter.
    controller->PlayUnlockAnim(true);
    EXPECT_EQ(controller->UnlockAnimator->currentStateName(), "UnLock");
    EXPECT_TRUE(controller->ArrowAnimator->GetBool("unlock"));
    // With its object inactive the arrow's animator is skipped. Its bool keeps the true from the
    // earlier call, while the lock, still active, goes back to Idle.
    controller->ArrowAnimator->sceneObject().SetActive(false);
    controller->PlayUnlockAnim(false);
    EXPECT_EQ(controller->UnlockAnimator->currentStateName(), "Idle");
    EXPECT_TRUE(controller->ArrowAnimator->GetBool("unlock"));
    controller->Visible(false);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(PropsTest, StateBehavioursAndIdlesDrawInTheirRanges) {
    auto actor = SceneObject::Create("Actor");
    auto animator = AnimatorOn(actor, {"Walk", "Empty"});
    auto idles = std::make_shared<Ridgefell::RandomAnimatorStateBehavior>();
    idles->IntegerName = "Pick";
    idles->RandomCount = 3;
    // The same behaviour is attached to two states to show that only entering Empty draws a
    // number. Playing Walk below leaves Pick at -1.
    idles->AttachTo(*animator, "Walk");
    idles->AttachTo(*animator, "Empty");
    std::make_shared<Ridgefell::CycleOffsetStateBehavior>()->AttachTo(*animator, "Walk");
    auto actorAnimation = actor->AddComponent<Ridgefell::ActorAnimation>();
    // Both parameters begin at -1, which lies outside the ranges drawn from, so a value that was
    // never written cannot pass for a drawn one.
    animator->SetFloat("Offset", -1.0f);
    animator->SetInteger("Pick", -1);
    animator->Play("Walk");
    EXPECT_EQ(animator->GetInteger("Pick"), -1);
    EXPECT_GE(animator->GetFloat("Offset"), 0.0f);
    EXPECT_LE(animator->GetFloat("Offset"), 1.0f);
    std::set<int> picks, idleTypes;
    // With even odds, missing one of seven values in 200 draws is practically impossible.
    // Comparing whole sets also catches a value out of range: a RandomCount of 3 must give 0 to 2
    // and never 3.
    for (int i = 0; i < 200; ++i) {
        animator->Play("Empty");
        picks.insert(animator->GetInteger("Pick"));
        actorAnimation->RandomIdle(0);
        idleTypes.insert(animator->GetInteger("IdleType"));
    }
    EXPECT_EQ(picks, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(idleTypes, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
