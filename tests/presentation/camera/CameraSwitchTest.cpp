/*
 * Checks two switchers that find a child of their own object by name. CameraMover activates one
 * rig object and makes its controller the current one; CameraParent enables one camera and hands
 * it to the current controller. Both ignore a request for the name already in use, and log an
 * error for a name they cannot find while keeping what they had. The inherited rig supplies the
 * controller and camera that are in use when a test starts.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "presentation/camera/CameraMover.h"
#include "presentation/camera/CameraParent.h"
#include "tests/presentation/camera/CameraRigFixture.h"

namespace {

using Ridgefell::CameraMover;
using Ridgefell::CameraMoverAndZoomer;
using Ridgefell::CameraParent;

class CameraSwitchTest : public rig_test::CameraRigTest {
protected:
    // Names are looked up below the switcher's own object, so a rig or camera has to be its child
    // to be found.
    static engine::Handle<engine::SceneObject> Child(engine::SceneObject& parent, const std::string& name) {
        auto child = engine::SceneObject::Create(name);
        child->transform().SetParent(&parent.transform());
        return child;
    }
};

TEST_F(CameraSwitchTest, CameraMoverActivatesOneRigAndHandsOverItsController) {
    auto movers = engine::SceneObject::Create("CameraMovers");
    auto mover = movers->AddComponent<CameraMover>();
    auto park = Child(*movers, "Park");
    auto parkRig = park->AddComponent<CameraMoverAndZoomer>();
    auto race = Child(*movers, "Race");
    // Three controllers exist by now, counting the fixture's, so Current() gives the expected one
    // only if SetCamera hands it over.
    auto raceRig = race->AddComponent<CameraMoverAndZoomer>();
    EXPECT_TRUE(CameraMover::Instance() == mover);

    mover->SetCamera("Park");
    EXPECT_TRUE(mover->CurCameraMoverObj == park);
    EXPECT_TRUE(CameraMoverAndZoomer::Current() == parkRig);

    mover->SetCamera("Race");
    EXPECT_FALSE(park->activeSelf());
    EXPECT_TRUE(race->activeSelf());
    EXPECT_TRUE(CameraMoverAndZoomer::Current() == raceRig);

    // The rig in use again: nothing, even after the controller changed by other means.
    CameraMoverAndZoomer::SetInstance(parkRig);
    // Applying "Race" again would make raceRig current; parkRig staying current shows that the
    // call returned early.
    mover->SetCamera("Race");
    EXPECT_TRUE(CameraMoverAndZoomer::Current() == parkRig);

    engine::LogCapture log;
    // The capture has to exist before this call to record its error. A failed lookup must not
    // leave the old rig switched off, as the checks below confirm.
    mover->SetCamera("Nowhere");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(race->activeSelf());
    EXPECT_TRUE(mover->CurCameraMoverObj == race);
}

TEST_F(CameraSwitchTest, CameraParentStopsTheFollowBeforeItExchangesTheCamera) {
    auto cameras = engine::SceneObject::Create("Cameras");
    auto parent = cameras->AddComponent<CameraParent>();
    auto close = Child(*cameras, "Close")->AddComponent<engine::Camera>();
    auto target = engine::SceneObject::Create("Tourist");
    controller->FollowTarget(engine::Handle<engine::Transform>::From(&target->transform()), 1.0f,
                             CameraMoverAndZoomer::NeverStop, 0.0f);
    ASSERT_TRUE(CameraMoverAndZoomer::GetCurrentFollowTarget());

    // No frame is stepped between starting the follow and the checks, so it is this call itself
    // that ends it.
    parent->SetCamera("Close");
    EXPECT_FALSE(controller->followingTarget);
    EXPECT_FALSE(CameraMoverAndZoomer::GetCurrentFollowTarget());
    EXPECT_TRUE(parent->CurCamera == close);
    EXPECT_TRUE(controller->cam() == close);
    EXPECT_TRUE(close->enabled());

    // Added after the first SetCamera and still found, because a name is looked up when it is
    // first asked for. It is disabled by hand so that being enabled later can only come from the
    // switch.
    auto wide = Child(*cameras, "Wide")->AddComponent<engine::Camera>();
    wide->SetEnabled(false);
    parent->SetCamera("Wide");
    EXPECT_FALSE(close->enabled());
    EXPECT_TRUE(wide->enabled());
    EXPECT_TRUE(controller->cam() == wide);

    // The current name: nothing changes, not even a camera switched back by hand.
    controller->SetCam(close);
    // CameraParent compares the requested name with its own last one and does not look at which
    // camera the controller holds.
    parent->SetCamera("Wide");
    EXPECT_TRUE(controller->cam() == close);
}

TEST_F(CameraSwitchTest, CameraParentRemembersEveryLookupIncludingAMiss) {
    auto cameras = engine::SceneObject::Create("Cameras");
    auto parent = cameras->AddComponent<CameraParent>();
    EXPECT_FALSE(parent->GetCamera("Late"));
    // The child now exists, but the earlier miss for its name is kept. A camera must therefore be
    // in place before its name is first requested.
    Child(*cameras, "Late")->AddComponent<engine::Camera>();
    EXPECT_FALSE(parent->GetCamera("Late"));  // the miss was remembered

    engine::LogCapture log;
    // SetCamera relies on the same remembered lookups, so it reports an error although the child
    // is there, and the controller keeps the fixture's camera.
    parent->SetCamera("Late");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Late"));
    EXPECT_FALSE(parent->CurCamera);
    EXPECT_TRUE(controller->cam() == camera);
}

}  // namespace
