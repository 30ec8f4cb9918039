/*
 * Drives the tap dispatcher with simulated touches and checks which registered object's handler
 * runs. The fixture installs its own list of spheres as the world ray cast; AddTarget puts an
 * object in that list and registers a handler that appends the object's name to `taps`. Gesture
 * then plays one finger's press, movement and lift frame by frame. The names in `taps` show who
 * was called and in what order, and they pile up until a test clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "presentation/input/RayManager.h"
#include "presentation/input/RayPriority.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SphereColliders.h"

namespace {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

class RayManagerTest : public engine_test::EngineTest {
protected:
    RayManagerTest() {
        camera = presentation_test::MakeParkCamera();
        manager = engine::SceneObject::Create("RayManager")->AddComponent<RayManager>();
        world.Install();
    }
    // The world ray cast is global, so an empty one is put back before the fixture's sphere list
    // is destroyed.
    ~RayManagerTest() override { Ridgefell::SetWorldRayCast({}); }

    // A registered object at the ground point seen at `screen`, raised by `height` toward the camera.
    engine::Handle<engine::SceneObject> AddTarget(const std::string& name, const Vector2& screen, float height = 0,
                                                  int priority = -1) {
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        auto object = engine::SceneObject::Create(name);
        // Dividing by the downward part of the direction turns a drop in height into a length
        // along the ray: the point lies 70 minus `height` below the ray's start. Targets given the
        // same `screen` therefore lie on one ray, and height 20 is met before height 0.
        object->transform().SetPosition(ray.GetPoint((70 - height) / -ray.direction.y));
        if (priority >= 0) object->AddComponent<Ridgefell::RayPriority>()->Priority = priority;
        world.spheres.push_back({object, 2});
        manager->Register(object, "tap", [this, name](engine::Handle<engine::Transform> hit) {
            taps.push_back(name + (hit ? "" : " (no transform)"));
        });
        return object;
    }

    // A finger down at `from`, moved along `path` one point a frame, then lifted.
    void Gesture(int finger, Vector2 from, const std::vector<Vector2>& path, int restFrames = 0) {
        Input::BeginTouch(finger, from);
        driver.Step(1.0f / 60);
        for (const auto& point : path) {
            Input::MoveTouch(finger, point);
            driver.Step(1.0f / 60);
        }
        for (int i = 0; i < restFrames; ++i) driver.Step(1.0f / 60);
        // The lift is stepped twice, so the frame that sees it is followed by one more before
        // another gesture can begin.
        Input::EndTouch(finger);
        driver.Step(1.0f / 60);
        driver.Step(1.0f / 60);
    }

    testing_support::SphereColliders world;
    engine::Handle<engine::Camera> camera;
    engine::Handle<RayManager> manager;
    std::vector<std::string> taps;
};

TEST_F(RayManagerTest, TapsAreToldFromDragsByMovingTimeAndDistance) {
    AddTarget("Ride", {540, 960});
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        int restFrames;
        bool tap;
    };
    // At 60 frames a second 120 resting frames are 2 seconds, and a still finger does not use up
    // the moving time. The 31 moves last 31/60, about 0.52 seconds, just over the limit, while
    // staying one pixel from the press, so time alone rejects them. The last path jumps from 540
    // to 571 in a single frame, so distance alone rejects it.
    const std::vector<Case> cases = {
        {"held still for 2 s", {}, 120, true},
        {"a short wiggle", {{545, 962}, {540, 960}}, 0, true},
        {"moved for more than 0.5 s", std::vector<Vector2>(31, Vector2{541, 960}), 0, false},
        {"ended 31 pixels away", {{571, 960}}, 0, false},
    };
    for (const auto& c : cases) {
        taps.clear();
        Gesture(0, {540, 960}, c.path, c.restFrames);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u) << c.what;
    }
}

TEST_F(RayManagerTest, TheHighestPriorityWinsWhateverTheHitOrderAndTiesKeepTheEarlierHit) {
    struct Case {
        int nearPriority, farPriority;
        bool listOrder;  // hits in registration order instead of by distance
        const char* winner;
    };
    // Far is registered first, so list order makes it the earlier hit and distance order makes
    // Near the earlier one. Equal priorities 0 and 0 thus go to Near by distance and to Far by
    // list, while 1 against 2 goes to Far either way.
    for (const Case c : {Case{1, 2, false, "Far"}, Case{2, 1, false, "Near"}, Case{1, 2, true, "Far"},
                         Case{0, 0, false, "Near"}, Case{0, 0, true, "Far"}}) {
        world.spheres.clear();
        taps.clear();
        AddTarget("Far", {540, 960}, 0, c.farPriority);
        AddTarget("Near", {540, 960}, 20, c.nearPriority);
        world.listOrder = c.listOrder;
        Gesture(0, {540, 960}, {});
        EXPECT_EQ(taps, std::vector<std::string>{c.winner}) << c.nearPriority << c.farPriority << c.listOrder;
        for (auto& sphere : world.spheres) engine::DestroyImmediate(sphere.object);
    }
}

TEST_F(RayManagerTest, TapStateIsKeptPerFingerWhileAnotherFingerLifts) {
    AddTarget("Left", {300, 960});
    AddTarget("Right", {800, 960});
    // Finger 4 goes down, then finger 9; finger 4 lifts first, so finger 9 moves to index 0 of
    // the touch list while it is down, and its tap must still use its own press point.
    Input::BeginTouch(4, {300, 960});
    driver.Step(1.0f / 60);
    Input::BeginTouch(9, {800, 960});
    driver.Step(1.0f / 60);
    Input::EndTouch(4);
    driver.Step(1.0f / 60);
    driver.Step(1.0f / 60);
    Input::EndTouch(9);
    driver.Step(1.0f / 60);
    EXPECT_EQ(taps, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(RayManagerTest, FingerIdsOutsideTheTapArraysAreIgnored) {
    AddTarget("Ride", {540, 960});
    // These are the ids just outside the range 0 to MaxFingers - 1 on either side; the last id
    // inside it is tried below and must still tap.
    for (const int finger : {-1, RayManager::MaxFingers}) Gesture(finger, {540, 960}, {});
    EXPECT_TRUE(taps.empty());
    Gesture(RayManager::MaxFingers - 1, {540, 960}, {});
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(RayManagerTest, ATapOverInterfaceOnTheUiLayersReachesNoWorldObject) {
    AddTarget("Ride", {540, 960});
    auto canvasObject = engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto panel = engine::SceneObject::Create("Panel");
    panel->transform().SetParent(&canvasObject->transform(), false);
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
    panel->AddComponent<engine::Graphic>();
    // Panel and target share the tap point and the panel's layer is what changes: UI and WorldUI
    // stop the tap, Default lets it through to the ride.
    for (const char* layer : {"UI", "WorldUI", "Default"}) {
        taps.clear();
        panel->SetLayer(engine::LayerMask::NameToLayer(layer));
        Gesture(0, {540, 960}, {});
        EXPECT_EQ(taps.size(), std::string(layer) == "Default" ? 1u : 0u) << layer;
    }
    panel->SetLayer(engine::LayerMask::NameToLayer("WorldUI"));
    Input::MoveMouse({540, 960});
    driver.Step(1.0f / 60);
    EXPECT_TRUE(RayManager::CheckUI());
}

TEST_F(RayManagerTest, RegistrationsRefuseDuplicatesLogFailuresAndMayChangeDuringAHandler) {
    engine::LogCapture log;
    auto ride = AddTarget("Ride", {540, 960});
    // Object and purpose together form the key: the first handler stays, and `second` is missing
    // from `taps` after the gestures below.
    manager->Register(ride, "tap", [this](auto) { taps.push_back("second"); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "func Register -> Ride - tap same handler exist !"));
    manager->Unregister(ride, "missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RayManager > Unregister > Unregister fail Used For missing"));

    // A handler that unregisters itself and registers another purpose of the same object.
    manager->Register(ride, "once", [this, ride](auto) {
        manager->Unregister(ride, "once");
        manager->Register(ride, "later", [this](auto) { taps.push_back("later"); });
    });
    Gesture(0, {540, 960}, {});
    // The tap calls the purposes present when it began: `later`, registered by a running handler,
    // has to wait for the next gesture, and removing `once` from inside itself does not disturb
    // the call.
    EXPECT_EQ(taps, std::vector<std::string>{"Ride"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hit ------ $Ride"));
    taps.clear();
    Gesture(0, {540, 960}, {});
    EXPECT_EQ(taps, (std::vector<std::string>{"Ride", "later"}));

    // Without purposes the object is still a tap target that calls nothing.
    manager->Unregister(ride, "tap");
    manager->Unregister(ride, "later");
    EXPECT_TRUE(manager->Has(ride));
    taps.clear();
    Gesture(0, {540, 960}, {});
    EXPECT_TRUE(taps.empty());
}

TEST_F(RayManagerTest, NothingIsDispatchedWhileDisabled) {
    AddTarget("Ride", {540, 960});
    manager->enable = false;
    Gesture(0, {540, 960}, {});
    EXPECT_TRUE(taps.empty());
}

}  // namespace
