/*
 * Checks how reported touches and mouse events turn into the input state that a frame sees. The
 * Begin, Move, End, Press and Release calls only report a change; the next driver.Step puts it
 * into effect, and further steps carry a touch or button on to its next state. The first touch
 * also drives mouse button 0 and the mouse position, unless that emulation is switched off.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class InputTouchTest : public engine_test::EngineTest {};

TEST_F(InputTouchTest, TouchesGoThroughTheirPhasesFromTheNextFrameOn) {
    Input::BeginTouch(7, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);  // reported, not yet in effect
    driver.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    driver.Step(0.1f);
    // A finger with no report since the last step is stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::MoveTouch(7, {15, 20});
    Input::MoveTouch(7, {18, 24});
    driver.Step(0.1f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta covers the whole frame, not just the last report: from (10, 20) to (18, 24) is (8,
    // 4).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(8, 4));
    Input::EndTouch(7);
    driver.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);  // listed in the frame it lifts
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver.Step(0.1f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTouchTest, AFingerLiftingKeepsTheOtherOnesIdAndOrder) {
    Input::BeginTouch(3, {1, 1});
    Input::BeginTouch(5, {2, 2});
    driver.Step(0.1f);
    Input::EndTouch(3);
    Input::MoveTouch(5, {4, 4});
    driver.Step(0.1f);
    // The first step still lists finger 3 as ended. This second one drops it, and finger 5 moves
    // up to index 0.
    driver.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(4, 4));
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTouchTest, UnknownAndRepeatedFingerIdsChangeNothing) {
    Input::BeginTouch(1, {1, 1});
    // Finger 1 is already down, so this report is ignored and the position stays (1, 1).
    Input::BeginTouch(1, {9, 9});
    Input::MoveTouch(4, {5, 5});
    Input::EndTouch(4);
    driver.Step(0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, engine::Vector2(1, 1));
}

TEST_F(InputTouchTest, TheFirstTouchDrivesTheMouseUnlessEmulationIsOff) {
    Input::BeginTouch(2, {30, 40});
    driver.Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(30, 40, 0));
    Input::EndTouch(2);
    driver.Step(0.1f);
    // The button goes up in the same frame in which the touch is listed as ended.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Lets the lifted touch leave the list before its id is used again.
    driver.Step(0.1f);
    Input::SetSimulateMouseWithTouches(false);
    Input::BeginTouch(2, {50, 60});
    driver.Step(0.1f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Still the place of the earlier touch, not (50, 60).
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(30, 40, 0));
}

TEST_F(InputTouchTest, MouseButtonsHoldFromPressToRelease) {
    Input::MoveMouse({5, 6});
    Input::PressMouseButton(1);
    driver.Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    driver.Step(0.1f);
    // The down state lasts for the frame of the press only, while GetMouseButton stays true until
    // the release.
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::ReleaseMouseButton(1);
    driver.Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(5, 6, 0));
}

}  // namespace
