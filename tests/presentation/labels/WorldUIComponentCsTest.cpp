/*
 * Checks how a label on the canvas is placed and scaled as time is stepped by hand. Each step puts
 * the label at the screen point of its target, a rider's transform or a fixed world point, and
 * sets its scale from the camera's orthographic size and the running open or close animation.
 * `Init` starts the opening; before it the label has no width or height. `curTime` is the label's
 * own clock, set back to 0 before a timed run along the path.
 */
#include <gtest/gtest.h>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "presentation/labels/WorldUIComponentCs.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/presentation/ParkCamera.h"

namespace {

using Ridgefell::WorldUIComponentCs;

class WorldUIComponentCsTest : public ui_test::UiTest {
protected:
    WorldUIComponentCsTest() {
        camera = presentation_test::MakeParkCamera();
        camera->SetOrthographicSize(42);
        auto object = engine::SceneObject::Create("Label");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>();
        label = object->AddComponent<WorldUIComponentCs>();
        rider = engine::SceneObject::Create("Rider");
        label->target = engine::Handle<engine::Transform>::From(&rider->transform());
    }
    void Run(float seconds, float step = 0.05f) {
        // The margin absorbs rounding in the summed steps: 0.25 seconds at 0.05 makes five steps
        // and not a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += step) driver.Step(step);
    }
    engine::Vector3 Scale() const { return label->transform().localScale(); }

    engine::Handle<engine::Camera> camera;
    engine::Handle<WorldUIComponentCs> label;
    engine::Handle<engine::SceneObject> rider;
};

TEST_F(WorldUIComponentCsTest, OpensWithOvershootAndSettlesAtTheCamerasConstantSize) {
    driver.Step(0.02f);
    EXPECT_EQ(Scale(), (engine::Vector3{0, 0, 18.0f / 42.0f}));  // not opened yet
    label->Init();
    bool overshot = false;
    for (int i = 0; i < 15; ++i) {
        driver.Step(0.05f);
        // With a camera size of 42 the full scale is 18/42, about 0.429. The x scale has to exceed
        // it on the way, while y stays at or below it.
        overshot = overshot || Scale().x > 18.0f / 42.0f + 1e-3f;
        EXPECT_LE(Scale().y, 18.0f / 42.0f + 1e-4f);  // the bounce never passes full size
    }
    EXPECT_TRUE(overshot);
    driver.Step(0.05f);
    EXPECT_NEAR(Scale().x, 18.0f / 42.0f, 1e-5f);
    label->FixSizeByCameraMaxSize = true;
    driver.Step(0.05f);
    EXPECT_NEAR(Scale().y, 30.0f / 42.0f, 1e-5f);
    label->PlayCloseAnim();
    Run(0.25f);
    // Five steps of 0.05 are 0.25 of the close's 0.3 seconds, hence r = 5/6: 0.6944 times 0.5497
    // is 0.3818, which leaves 0.618 of full size.
    EXPECT_NEAR(Scale().x, 30.0f / 42.0f * 0.618f, 1e-3f);  // 1 - r^2 (2.70158 r - 1.70158), r = 5/6
    Run(0.1f);
    EXPECT_NEAR(Scale().x, 30.0f / 42.0f, 1e-5f);  // back to full size after the close
}

TEST_F(WorldUIComponentCsTest, FollowsAMovingPointAndRisesAlongTheMoneyPath) {
    label->Init();
    driver.Step(0.02f);
    const auto start = label->transform().position();
    EXPECT_EQ(engine::Vector2(start), engine::Vector2(camera->WorldToScreenPoint(rider->transform().position())));
    rider->transform().SetPosition({10, 0, 0});
    driver.Step(0.02f);
    EXPECT_NEAR(label->transform().position().x, camera->WorldToScreenPoint({10, 0, 0}).x, 1e-3f);

    label->SetTranslationIncrementExtra("MoneyUI");
    label->curTime = 0;
    Run(1.5f);
    EXPECT_NEAR(label->transform().position().y, camera->WorldToScreenPoint({10, 2, 0}).y, 1e-2f);

    engine::Destroy(*rider);
    driver.Step(0.02f);
    const auto left = label->transform().position();
    driver.Step(0.02f);
    EXPECT_EQ(label->transform().position(), left);
}

TEST_F(WorldUIComponentCsTest, UnscaledLabelsAnimateWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    for (const bool unscaled : {true, false}) {
        // A true `isTimeScale` means the label runs on unscaled time, so `curTime` moves on
        // although the time scale is 0. The second round expects x back at 0, so `Init` must undo
        // the opening of the first.
        label->isTimeScale = unscaled;
        label->Init();
        label->curTime = 0;
        Run(0.3f);
        EXPECT_EQ(label->curTime > 0, unscaled);
        EXPECT_EQ(Scale().x != 0, unscaled);
    }
}

TEST_F(WorldUIComponentCsTest, AnUnknownPathWarnsAndAddsNothing) {
    // In this mode the label takes `targetV3` as its world point instead of following `target`;
    // the unknown path must leave that point unshifted.
    label->followType = WorldUIComponentCs::followPos;
    label->targetV3 = {0, 0, 0};
    engine::LogCapture log;
    label->SetTranslationIncrementExtra("Balloon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "未知 WorldUI Type: Balloon, SetTranslationIncrementExtra = (0,0,0)"));
    driver.Step(0.02f);
    EXPECT_EQ(engine::Vector2(label->transform().position()), engine::Vector2(camera->WorldToScreenPoint({0, 0, 0})));
}

}  // namespace
