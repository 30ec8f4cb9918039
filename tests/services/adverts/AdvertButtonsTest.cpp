/*
 * Presses advert buttons in a simulated park and checks what the advert targets ask, which
 * animator states the buttons enter and when a release is reported. A press goes the whole way
 * from a world point through the camera to a mouse position, then over two frames of input to the
 * collider under it. Buttons record their states in one shared list, which the tests clear before
 * each press. The last test skips the input and drives a button directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "services/adverts/AdvertPress.h"
#include "services/adverts/CableCarClickPopAD.h"
#include "services/adverts/ClickPopCategory.h"
#include "services/adverts/TruckClickPopAD.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ObjectPaths.h"

namespace {

using engine::Vector3;
using Ridgefell::ClickPopCategory;

// Holds the camera that the presses are projected through, the log of entered states and the one
// ring material that the buttons with parts start from.
class AdvertButtonsTest : public engine_test::EngineTest {
protected:
    AdvertButtonsTest() { camera = presentation_test::MakeParkCamera(); }

    // An advert button at `at`: its collider (on the advert layer) on a child, its animator on
    // another child recording the states it enters into `played`, and, when asked, the parts
    // under the animator: the "Infinity" marker, the progress ring drawn with `ringMaterial`
    // and the click particles (waiting to be played).
    engine::Handle<ClickPopCategory> AddButton(const std::string& category, int serial, const Vector3& at,
                                               bool withParts = false) {
        auto root = engine::SceneObject::Create(category + "Button");
        root->transform().SetPosition(at);
        auto model = engine::SceneObject::Create("Model");
        model->transform().SetParent(&root->transform(), false);
        auto animator = model->AddComponent<engine::Animator>();
        animator->SetStates({"idle", "button_down", "button_up"});
        // Each callback keeps its own copy of the category, because the parameter is gone by the
        // time a state is entered. An entry reads like "Truck:button_down".
        for (const char* state : {"button_down", "button_up"})
            animator->AddStateBehaviour(state, [this, category, state](engine::Animator&) {
                played.push_back(category + ":" + state);
            });
        if (withParts) {
            engine::SceneObject::Create("Infinity")->transform().SetParent(&model->transform(), false);
            // Every ring gets the same shared material, so a test can tell whether progress is
            // written to that material or to a button's own copy.
            testing_support::AddObjectAt(*model, "loading/pasted__pCube1")
                ->AddComponent<engine::MeshRenderer>()
                ->SetSharedMaterial(ringMaterial);
            // Stopped and cleared, so the particles play only if the button starts them.
            testing_support::AddObjectAt(*model, "Button/OnceButton/GreenPortal (1)")
                ->AddComponent<engine::ParticleSystem>()
                ->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
        auto collider = engine::SceneObject::Create("Hit");
        collider->transform().SetParent(&root->transform(), false);
        collider->SetLayer(Ridgefell::AdvertLayer);
        // The box is 4 wide, so a button at x = 10 covers 8 to 12. Buttons at -10 and 10 therefore
        // leave the origin free for a press that hits nothing.
        collider->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
        // Added after the animator, parts and collider, so they are all in place whenever the
        // component looks for them.
        auto button = root->AddComponent<ClickPopCategory>();
        button->Category = category;
        button->serial = serial;
        return button;
    }

    // Presses the primary button over `world` for one frame, then releases it.
    void PressAndRelease(const Vector3& world) {
        // Projecting the world point gives the mouse position whose ray passes back through that
        // point.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input::MoveMouse({screen.x, screen.y});
        engine::Input::PressMouseButton(0);
        // The press and the release each need a frame of their own; without this step both would
        // fall into the same one.
        driver.Step(1.0f / 60);
        engine::Input::ReleaseMouseButton(0);
        driver.Step(1.0f / 60);
    }

    engine::Handle<engine::Camera> camera;
    std::vector<std::string> played;
    std::shared_ptr<engine::Material> ringMaterial = std::make_shared<engine::Material>("Ring");
};

TEST_F(AdvertButtonsTest, TheCableCarAsksWithItsOwnSerialAndAlwaysRaisesTheRelease) {
    AddButton("CableCar", 7, {-10, 0, 0});
    AddButton("Truck", 9, {10, 0, 0});
    auto target = engine::SceneObject::Create("CableCarAd")->AddComponent<Ridgefell::CableCarClickPopAD>();
    target->Category = "CableCar";
    // Differs from the button's serial 7, so the value passed to the callback shows whose serial
    // was used.
    target->serial = 3;
    struct Case {
        bool answer;
        Vector3 pressed;
        std::vector<std::string> played;
        int releases;
    };
    const std::vector<Case> cases{
        {true, {-10, 0, 0}, {"CableCar:button_down", "CableCar:button_up"}, 1},
        {false, {-10, 0, 0}, {"CableCar:button_up"}, 1},  // refused: no press, still the release
        {true, {10, 0, 0}, {}, 0},                          // another advert's button
        {true, {0, 0, 0}, {}, 0},                           // nothing on the advert layer
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        int releases = 0;
        // The comma expression records the serial and then returns the case's answer. The
        // callbacks refer to locals of this round, so each round must register again before it
        // presses.
        target->RegisterEvent([&](int serial) { return asked.push_back(serial), c.answer; }, [&] { ++releases; });
        played.clear();
        PressAndRelease(c.pressed);
        EXPECT_EQ(played, c.played) << c.pressed.x << " " << c.answer;
        EXPECT_EQ(releases, c.releases) << c.pressed.x << " " << c.answer;
        // A hit asks exactly once, with 3, even when the answer is a refusal. A miss asks nothing.
        EXPECT_EQ(asked, c.releases ? std::vector<int>{3} : std::vector<int>{});
    }
}

TEST_F(AdvertButtonsTest, TheTruckAsksWithTheButtonsSerialAndARefusedPressShowsNothing) {
    AddButton("Truck", 9, {10, 0, 0});
    auto target = engine::SceneObject::Create("TruckAd")->AddComponent<Ridgefell::TruckClickPopAD>();
    // The button carries 9 and the target 4, so an expected 9 proves that the button's serial is
    // passed on. This is the reverse of the cable car.
    target->serial = 4;
    // The refusal runs first and must leave the list empty: unlike the cable car, the truck does
    // not play the release state after a refused press.
    for (const bool answer : {false, true}) {
        std::vector<int> asked;
        target->RegisterEvent([&](int serial) { return asked.push_back(serial), answer; });
        played.clear();
        PressAndRelease({10, 0, 0});
        EXPECT_EQ(asked, std::vector<int>{9});
        const std::vector<std::string> expected =
            answer ? std::vector<std::string>{"Truck:button_down", "Truck:button_up"} : std::vector<std::string>{};
        EXPECT_EQ(played, expected);
    }
}

TEST_F(AdvertButtonsTest, TheButtonFindsItsPartsAndDrivesItsAnimator) {
    const auto plain = AddButton("Plain", 1, {0, 0, 0});
    EXPECT_FALSE(plain->Infinity || plain->circle || plain->clickEffect);
    // A button without marker, ring or particles must accept progress and presses all the same.
    plain->UpdateProgress(0.5f);
    plain->PlayDown();
    auto button = AddButton("CableCar", 2, {0, 0, 0}, true);
    const auto other = AddButton("Truck", 3, {10, 0, 0}, true);
    ASSERT_TRUE(button->anim && button->Infinity && button->circle && button->clickEffect);
    button->SetInfinity(false);
    EXPECT_FALSE(button->Infinity->activeSelf());

    // Progress above zero sets isIdle, while zero and below clear it. NaN fails every ordered
    // comparison and is expected to give true, so rewriting the condition as "progress > 0" would
    // change that case.
    for (const auto& [progress, idle] : std::vector<std::pair<float, bool>>{{0.5f, true}, {0.0f, false},
                                                                            {-1.0f, false}, {NAN, true}}) {
        button->UpdateProgress(progress);
        EXPECT_EQ(button->anim->GetBool("isIdle"), idle) << progress;
    }
    button->UpdateProgress(0.75f);
    EXPECT_FLOAT_EQ(button->circle->GetFloat("_Progress"), 0.75f);
    // Only the pressed button's ring changes: the neighbour's ring and the shared material both
    // stay at 0, so the write went to a separate instance.
    EXPECT_FLOAT_EQ(other->circle->GetFloat("_Progress"), 0.0f) << "each ring has its own material";
    EXPECT_FLOAT_EQ(ringMaterial->GetFloat("_Progress"), 0.0f);

    EXPECT_FALSE(button->clickEffect->isPlaying());
    button->PlayDown();
    EXPECT_TRUE(button->clickEffect->isEmitting());
    EXPECT_FALSE(other->clickEffect->isPlaying());
    // Only the last entry is compared, because the plain button above shares the same list.
    EXPECT_EQ(played.back(), "CableCar:button_down");
    // Stop enters the release state with speed 0, which holds it there, and Play sets the speed
    // back to 1. No frame is stepped, so both take effect at once.
    button->Stop();
    EXPECT_EQ(button->anim->currentStateName(), "button_up");
    EXPECT_FLOAT_EQ(button->anim->speed(), 0.0f);
    button->Play();
    EXPECT_FLOAT_EQ(button->anim->speed(), 1.0f);
}

}  // namespace
