// The staff member of the sample park walks back to its post.

#include "ParkFixture.h"
#include "platform/animation/Animator.h"

namespace {

using engine::Vector3;
using engine::testing_support::Near;

class ServerTest : public park_testing::ParkFixture {};

TEST_F(ServerTest, WalksBackPlayingWalkThenIdleAndTurnsBackOnArrival) {
    auto server = Ridgefell::Server::Of(staff);
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->navMove == navMove);
    auto animator = staff->GetComponent<engine::Animator>();
    const Vector3 post = position();
    const engine::Quaternion facing = staff->transform().rotation();

    // Elsewhere, facing elsewhere (idle, the agent is off and the transform moves freely).
    staff->transform().SetPosition({6, 0, -14});
    staff->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    // Move does not switch the animation within the call: the state still reads Idle right after
    // it, and up to one second of frames (30) is allowed for Walk to appear.
    server->Move();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    FramesUntil([&] { return animator->currentStateName() == "Walk"; }, 1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_GT(Vector3::Distance(position(), {6, 0, -14}), 0.05f);
    // FramesUntil also returns when its 15 seconds run out, so the state is checked again
    // afterwards.
    FramesUntil([&] { return animator->currentStateName() == "Idle"; }, 15);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(Near(position(), post, 0.1f));
    // The staff was turned away before Move, so matching the first rotation shows that arrival
    // restores the facing as well as the place.
    EXPECT_TRUE(engine::testing_support::SameRotation(staff->transform().rotation(), facing));
}

TEST_F(ServerTest, ServerOfAnObjectWithoutOneIsNone) {
    EXPECT_FALSE(Ridgefell::Server::Of(engine::SceneObject::Find("Points")));
    EXPECT_FALSE(Ridgefell::Server::Of({}));
}

}  // namespace
