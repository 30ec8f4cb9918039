// A bike's damage: free physics from SetStart, colliders and kinematic switches, and at most one
// part broken off on the first collision after a big fall (none on a small fall).

#include <gtest/gtest.h>

#include "foundations/extensions/EngineObjectExtension.h"
#include "park/ride/BikeDamage.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsGround.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using Ridgefell::BikeDamage;

// Drops a bike with two loose parts onto physics ground and checks what its damage component does
// with them. The bike starts kinematic under a rider, its layer name selects big or small fall,
// and SetStart then frees it to fall. Tests step the simulation in 0.02 s frames and judge
// breakage by counting parts that have lost their parent, so the layer is set before SetStart.
class BikeDamageTest : public engine_test::EngineTest {
protected:
    BikeDamageTest() {
        engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f});
        testing_support::MakeGround();

        rider = SceneObject::Create("Rider");
        bike = SceneObject::Create("Bike");
        bike->transform().SetParent(&rider->transform());
        bike->transform().SetPosition({0.0f, 1.0f, 0.0f});
        bike->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.6f, 1.6f});
        bike->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        for (const char* name : {"Bell", "Basket"}) {
            auto part = SceneObject::Create(name);
            // Passing false keeps the part's local pose instead of its world pose. Both parts
            // share one local offset, so they sit at the same spot on the bike.
            part->transform().SetParent(&bike->transform(), false);
            part->transform().SetLocalPosition({0.0f, 0.4f, 0.6f});
            part->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            parts.push_back(part);
        }
        damage = bike->AddComponent<BikeDamage>();
        damage->DamagePart = parts;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(0.02f);
    }
    int Detached() const {
        int count = 0;
        // A broken-off part has no parent; each comparison adds 0 or 1 to the count.
        for (const auto& part : parts) count += part->transform().parent() == nullptr;
        return count;
    }
    Handle<SceneObject> rider, bike;
    std::vector<Handle<SceneObject>> parts;
    Handle<BikeDamage> damage;
};

TEST_F(BikeDamageTest, BigFallBreaksOnePartOffOnTheFirstCollision) {
    // A fixed seed makes the run repeatable. The checks count detached parts and don't depend on
    // which of the two it is.
    engine::Random::InitState(7);
    Ridgefell::EngineObjectExtension::SetLayerAll(*bike, "BigFall");
    // Five frames are 0.1 s, in which a free body would already drop about 5 cm, enough to fail
    // the exact height check.
    Frames(5);
    EXPECT_FLOAT_EQ(bike->transform().position().y, 1.0f);  // kinematic while riding
    damage->SetStart();
    EXPECT_TRUE(damage->isStart());
    EXPECT_EQ(bike->transform().parent(), nullptr);
    Frames(100);
    EXPECT_TRUE(damage->isDamage());
    EXPECT_EQ(Detached(), 1);
    ASSERT_TRUE(damage->part());
    EXPECT_TRUE(damage->part()->GetComponent<engine::Rigidbody>());
    Frames(100);  // more collisions break nothing more
    EXPECT_EQ(Detached(), 1);

    damage->SetKinimatic(true);
    EXPECT_TRUE(damage->part()->GetComponent<engine::Rigidbody>()->isKinematic());
    // The handle is taken while the bike still exists, because the damage component goes with it.
    // The part is no longer a child of the bike, so its removal doesn't follow from the hierarchy.
    auto part = damage->part();
    engine::Destroy(bike);
    Frames(1);
    EXPECT_FALSE(part);  // goes with the bike
}

TEST_F(BikeDamageTest, SmallFallAndRidingBreakNothing) {
    Ridgefell::EngineObjectExtension::SetLayerAll(*bike, "SmallFall");
    damage->SetStart();
    Frames(100);
    EXPECT_FALSE(damage->isDamage());
    EXPECT_EQ(Detached(), 0);
    EXPECT_LT(bike->transform().position().y, 0.5f);  // it fell all the same
}

TEST_F(BikeDamageTest, ColliderSwitchReachesEveryColliderOfTheBike) {
    damage->SetCollider(false);
    for (auto& collider : bike->GetComponentsInChildren<engine::Collider>(true)) EXPECT_FALSE(collider->enabled());
    damage->SetStart();
    // One second of free fall is about 4.9 m, taking the bike from 1 to roughly -3.9. This also
    // shows that SetStart doesn't switch the colliders back on.
    Frames(50);
    EXPECT_LT(bike->transform().position().y, -1.0f);  // nothing holds it: falls through the ground
    damage->SetCollider(true);
    for (auto& collider : bike->GetComponentsInChildren<engine::Collider>(true)) EXPECT_TRUE(collider->enabled());
}

}  // namespace
