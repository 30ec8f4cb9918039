/*
 * Feeds simulated touches to a camera controller frame by frame and checks the camera's position
 * and orthographic size. A test changes the touch state in Input, then steps frames so that the
 * controller reacts: one finger pans, two fingers pinch, three hold the size within limits. The
 * rig's constructor has already stepped once, so the controller is started when a test body
 * begins. Other tests ask the controller about its move range without any touch, and one drives a
 * pinch strategy by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Application.h"
#include "presentation/camera/SingleFingerDragStrategy.h"
#include "presentation/camera/TwoFingerDragStrategy.h"
#include "tests/presentation/camera/CameraRigFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;
using engine::testing_support::Near;
using rig_test::kFrame;

class CameraPanPinchTest : public rig_test::CameraRigTest {
protected:
    // One finger down at `from` and moved by `step` each frame, `frames` times; stays down.
    Vector2 Drag(int finger, Vector2 from, Vector2 step, int frames) {
        // The press gets a frame of its own, so the controller sees the finger at its starting
        // point before it moves. The last position is returned because `from` is a copy and the
        // caller's point stays as it was.
        Input::BeginTouch(finger, from);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            from += step;
            Input::MoveTouch(finger, from);
            Frames(1);
        }
        return from;
    }
};

TEST_F(CameraPanPinchTest, APanInsideTheRangeKeepsTheGroundPointUnderTheFinger) {
    // The drag begins once the finger moved 10 pixels (the first step); from then on the ground
    // point under the finger stays under it.
    const Vector2 start{540, 960};
    // One step is about 32 pixels long (the root of 12² + 30²), so the first move alone passes the
    // 10-pixel threshold.
    const Vector2 step{-12, -30};
    Input::BeginTouch(0, start);
    Frames(1);
    Input::MoveTouch(0, start + step);
    Frames(1);
    ASSERT_TRUE(dynamic_cast<Ridgefell::SingleFingerDragStrategy*>(controller->currentStrategy.get()));
    // Measured after the first step, not at the press, since the pan holds the point that was
    // under the finger when the drag began.
    const Vector3 grabbed = GroundAt(start + step);
    Vector2 finger = start + step;
    for (int i = 0; i < 10; ++i) {
        finger += step;
        Input::MoveTouch(0, finger);
        Frames(1);
    }
    EXPECT_TRUE(Near(GroundAt(finger), grabbed, 1e-2f));
    EXPECT_NEAR(CameraPosition().y, 70.0f, 1e-3f);  // the move is horizontal
}

TEST_F(CameraPanPinchTest, TinyFingerMotionAccumulatesIntoStepsOfAtLeastAFewCentimetres) {
    // The 12-pixel step only begins the drag and leaves the camera at z -70, which is why the
    // total below is counted from -70. It also puts the finger at y 948, where the loop picks it
    // up.
    Drag(0, {540, 960}, {0, -12}, 1);  // begin the drag
    std::vector<float> steps;
    float z = CameraPosition().z;
    Vector2 finger{540, 948};
    // Each quarter pixel is worth about 0.018 units on the ground (0.25 * 100 / 1920 * 1.414). Two
    // of them make 0.037, still under 0.05, so the camera waits for the third, at 0.055.
    for (int i = 0; i < 40; ++i) {
        finger.y -= 0.25f;
        Input::MoveTouch(0, finger);
        Frames(1);
        // Frames in which the camera holds still are left out, so `steps` contains real moves
        // only.
        if (CameraPosition().z != z) steps.push_back(CameraPosition().z - z);
        z = CameraPosition().z;
    }
    ASSERT_FALSE(steps.empty());
    for (const float moved : steps) EXPECT_GE(std::fabs(moved), 0.05f - 1e-4f);
    // Nothing is lost: the total equals the finger's total motion (10 px of 1920 at size 50).
    const float expected = 2 * 50 * (10.0f / 1920.0f) * std::sqrt(2.0f);
    // The expected total is about 0.737. The tolerance is a little over one minimum step, because
    // the last bit of motion may still be waiting to reach 0.05 when the loop ends.
    EXPECT_NEAR(CameraPosition().z - (-70.0f), expected, 0.06f);
}

TEST_F(CameraPanPinchTest, ReleasingCoastsForHalfASecondThenStops) {
    const Vector2 end = Drag(0, {540, 960}, {0, -20}, 5);
    (void)end;
    Input::EndTouch(0);
    // One frame lets the controller notice the release; the position after it is the reference for
    // the coasting.
    Frames(1);
    const Vector3 released = CameraPosition();
    Frames(10);  // 1/6 s: still coasting
    EXPECT_GT(CameraPosition().z, released.z);
    // Together with the frames above, 41 have passed since the release, about 0.68 s.
    Frames(30);  // past 0.5 s
    const Vector3 stopped = CameraPosition();
    Frames(10);
    EXPECT_TRUE(Near(CameraPosition(), stopped));
}

TEST_F(CameraPanPinchTest, APanTowardTheBorderStopsOnItAndSlidesAlongIt) {
    // Far forward and a little sideways: the square's far edge is z = 50.
    Drag(0, {540, 1700}, {-4, -40}, 40);
    const Vector3 position = CameraPosition();
    EXPECT_LE(position.z, 50.0f + 1e-3f);
    EXPECT_GT(position.z, 40.0f);
    EXPECT_GT(position.x, 1.0f);  // kept sliding sideways along the edge
    EXPECT_LE(position.x, 100.0f);
}

TEST_F(CameraPanPinchTest, InTheEditorThePanShowsItsPointsAndTheEdgeItSlidesAlong) {
    Drag(0, {540, 960}, {0, -20}, 3);
    EXPECT_TRUE(controller->debugDrawing().spheres().empty()) << "outside the editor nothing is recorded";

    engine::ApplicationInfo editor;
    editor.isEditor = true;
    engine::Application::Configure(editor);
    // The finger is still down but does not move in this frame. The pan runs again all the same
    // and records its shapes, now that the application counts as the editor.
    Frames(1);
    const auto& free = controller->debugDrawing();
    ASSERT_EQ(free.spheres().size(), 4u);
    EXPECT_TRUE(Near(free.spheres()[0].center, CameraPosition(), 1e-3f)) << "the last point inside the range";
    EXPECT_EQ(free.lines().size(), 2u) << "a free move slides along no edge";

    Input::EndTouch(0);
    // Sixty frames are a full second, twice the coasting time, so the next drag starts from a
    // camera at rest.
    Frames(60);  // the coasting ends
    Drag(0, {540, 1700}, {-4, -40}, 40);
    const auto& slid = controller->debugDrawing();
    // The two lines of a free move come first; the third is added when the move slides along an
    // edge.
    ASSERT_EQ(slid.lines().size(), 3u);
    EXPECT_EQ(slid.lines()[2].color, engine::Color::cyan);
    // The far edge z = 50, from corner 2 to corner 3.
    EXPECT_TRUE(Near(slid.lines()[2].from, {100, 70, 50}));
    EXPECT_TRUE(Near(slid.lines()[2].to, {-100, 70, 50}));
    EXPECT_TRUE(Near(slid.spheres()[3].center, CameraPosition(), 1e-3f)) << "the final point";
}

TEST_F(CameraPanPinchTest, AFollowHoldingTheCameraIgnoresABeginDrag) {
    // Taken before the drag, so the comparison at the end shows that no other strategy was put in
    // its place.
    const auto before = controller->currentStrategy;
    controller->followingTarget = true;
    Drag(0, {540, 960}, {0, -20}, 3);
    EXPECT_EQ(controller->currentStrategy, before);
}

TEST_F(CameraPanPinchTest, APinchStaysBetweenItsLimitsAndSpringsBackAfterRelease) {
    struct Case {
        float spread;  // pixels per frame each finger moves apart
        float size;    // size after pinching
        float released;  // size 0.5 s after release
    };
    // The fingers start 200 pixels apart. Spreading by 40 each takes them to 840 after eight
    // frames and the size stops at 27; on release it returns to 42. Closing by 10 each brings them
    // to 40 pixels, the size stops at 56, and as that is a permitted resting size it stays there.
    for (const Case c : {Case{40, 27, 42}, Case{-10, 56, 56}}) {
        camera->SetOrthographicSize(50);
        Input::BeginTouch(1, {440, 960});
        Input::BeginTouch(2, {640, 960});
        Frames(1);
        Vector2 left{440, 960}, right{640, 960};
        for (int i = 0; i < 8; ++i) {
            left.x -= c.spread;
            right.x += c.spread;
            // Both fingers are moved before the frame is stepped, so the controller never sees one
            // moved without the other.
            Input::MoveTouch(1, left);
            Input::MoveTouch(2, right);
            Frames(1);
        }
        ASSERT_TRUE(dynamic_cast<Ridgefell::TwoFingerDragStrategy*>(controller->currentStrategy.get()));
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.spread;
        Input::EndTouch(1);
        Input::EndTouch(2);
        // 31 frames are just over the half second that the spring back takes.
        Frames(31);
        EXPECT_NEAR(camera->orthographicSize(), c.released, 1e-3f) << c.spread;
        Frames(2);
    }
}

TEST_F(CameraPanPinchTest, FingersTogetherOrAPinchBegunWithOneTouchLeaveTheSize) {
    // This strategy is separate from the controller's own and its drag methods are called
    // directly, which allows a begin with one touch followed by a drag with two.
    Ridgefell::TwoFingerDragStrategy pinch;
    pinch.Init(camera, nullptr, 42, 56, 0.5f, 27, 0);
    Input::BeginTouch(1, {500, 900});
    Frames(1);
    pinch.OnBeginDrag();  // one touch only: no begin values
    Input::BeginTouch(2, {500, 900});
    Frames(1);
    pinch.OnDrag();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 50.0f);
    // Both distances are now zero. A size scaled by their quotient would become 0/0, which is NaN,
    // and the camera would keep it.
    pinch.OnBeginDrag();  // two fingers on one spot
    pinch.OnDrag();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 50.0f);
    EXPECT_FALSE(std::isnan(camera->orthographicSize()));
}

TEST_F(CameraPanPinchTest, ThreeFingersHoldTheSizeBetweenTheLimitsWithSpringBack) {
    camera->SetOrthographicSize(70);
    for (int finger = 0; finger < 3; ++finger) Input::BeginTouch(finger, {300.0f + 200 * finger, 900});
    Frames(1);
    for (int finger = 0; finger < 3; ++finger) Input::MoveTouch(finger, {300.0f + 200 * finger, 850});
    Frames(1);
    // typeid asks for exactly DragStrategy; a dynamic_cast would also accept a type derived from
    // it.
    EXPECT_EQ(typeid(*controller->currentStrategy), typeid(Ridgefell::DragStrategy));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 56.0f);  // cut at once
    // From above, the size is cut to 56 within a frame; from below it is brought back gradually,
    // so one frame is only expected to raise it a little.
    camera->SetOrthographicSize(30);
    Frames(1);
    EXPECT_GT(camera->orthographicSize(), 30.0f);
}

TEST_F(CameraPanPinchTest, ALevelWithoutAGroupKeepsThePolygon) {
    // A copy of the corners, so the comparisons below are not made against the range itself. The
    // rig has levels 0 and 1, and -1 and 2 lie just outside them.
    const auto level0 = controller->Range();
    for (const int level : {-1, 2}) {
        Ridgefell::CameraMoverAndZoomer::SetMoveRange(level);
        EXPECT_EQ(controller->Range(), level0);
    }
    Ridgefell::CameraMoverAndZoomer::SetMoveRange(1);
    EXPECT_EQ(controller->Range().front(), Vector3(-10, 70, -80));
}

TEST_F(CameraPanPinchTest, TheControllersPolygonTestLooksFromTheRangesHeight) {
    // A point below the square, seen along the camera's forward axis from height 70.
    EXPECT_TRUE(controller->IsInsideOfRange({0, 0, 0}, false, 0));
    EXPECT_FALSE(controller->IsInsideOfRange({0, 0, 150}, false, 0));
}

}  // namespace
