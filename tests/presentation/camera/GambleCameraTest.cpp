// The framing camera fits its target's renderer bounds on screens of either orientation.

#include <gtest/gtest.h>

#include "platform/engine/Mesh.h"
#include "platform/engine/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/camera/GambleCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Vector3;
using engine::testing_support::Near;

class GambleCameraTest : public engine_test::EngineTest {
protected:
    // With the echo off, `log` still records messages; the check for the missing renderer depends
    // on that.
    GambleCameraTest() { engine::Log::SetEcho(false); }

    // A drawn object whose bounds are `size` around `position`.
    static engine::Handle<engine::SceneObject> Target(const Vector3& position, const Vector3& size) {
        auto object = engine::SceneObject::Create("Wheel");
        object->transform().SetPosition(position);
        auto mesh = std::make_shared<engine::Mesh>();
        // Two opposite corners are enough to give the mesh its bounds. A size of (4, 3, 1) yields
        // (-2, -1.5, -0.5) and (2, 1.5, 0.5), centred on the object.
        mesh->vertices = {size * -0.5f, size * 0.5f};
        object->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }
    static engine::Handle<Ridgefell::GambleCamera> Framing(const engine::Handle<engine::SceneObject>& target) {
        auto view = engine::SceneObject::Create("GambleCamera");
        // The z of -10 is not touched by the framing, and the expected positions below repeat it.
        view->transform().SetPosition({0, 0, -10});
        auto camera = view->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        auto framing = view->AddComponent<Ridgefell::GambleCamera>();
        // Both references are set before the first step, when the component needs them to frame
        // anything.
        framing->orthographicCamera = camera;
        framing->targetObject = engine::Handle<engine::Transform>::From(&target->transform());
        return framing;
    }

    engine::LogCapture log;
};

TEST_F(GambleCameraTest, TheSizeFitsTheWidthOrTheHeightAndTheBottomSitsAboveTheViewsEdge) {
    struct Case {
        int screenWidth, screenHeight;
        Vector3 bounds;
        float size;
        float y;  // target at y 2: 2 - h/2 + size + 1
    };
    // On a 1080 x 1920 screen the view is 1.125 times the size in width. Width 4 plus 0.2 needs
    // 4.2 / 1.125 = 3.73, more than the 2.0 that height 3 asks for. With bounds 1 by 10 the width
    // needs only 1.07, so the height wins with (10 + 1) / 2 = 5.5. In landscape the width needs
    // about 1.18 and the height's 2.0 decides.
    const Case cases[] = {
        {1080, 1920, {4, 3, 1}, 4.2f / 1.125f, 2 - 1.5f + 4.2f / 1.125f + 1},  // the width decides
        {1080, 1920, {1, 10, 1}, 5.5f, 2 - 5 + 5.5f + 1},                     // too tall: the height decides
        {1920, 1080, {4, 3, 1}, 2.0f, 2 - 1.5f + 2 + 1},                      // landscape
    };
    for (const Case& c : cases) {
        // The resolution comes before the step because the screen's proportions enter the
        // calculation.
        engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        const auto target = Target({5, 2, 0}, c.bounds);
        const auto framing = Framing(target);
        driver.Step(1.0f / 30);
        EXPECT_NEAR(framing->orthographicCamera->orthographicSize(), c.size, 1e-4f) << c.bounds.y;
        EXPECT_TRUE(Near(framing->transform().position(), {5, c.y, -10}, 1e-4f)) << c.bounds.y;
        // The camera goes first, so no framing component is left with a destroyed target.
        // Immediate destruction keeps this case's objects out of the next one.
        engine::DestroyImmediate(framing->sceneObject());
        engine::DestroyImmediate(*target);
    }
}

TEST_F(GambleCameraTest, TheCameraKeepsFollowingAndATargetWithoutRendererLeavesIt) {
    engine::Screen::SetResolution(1080, 1920);
    const auto target = Target({0, 0, 0}, {4, 3, 1});
    const auto framing = Framing(target);
    driver.Step(1.0f / 30);
    target->transform().SetPosition({7, 1, 3});
    // A single step is enough to catch up: the camera is placed on the target directly, without
    // easing towards it.
    driver.Step(1.0f / 30);
    EXPECT_NEAR(framing->transform().position().x, 7.0f, 1e-4f);

    const auto bare = engine::SceneObject::Create("Sign");
    framing->targetObject = engine::Handle<engine::Transform>::From(&bare->transform());
    // Taken after the target is exchanged but before the step, so any move made for the object
    // without a renderer would show.
    const Vector3 before = framing->transform().position();
    driver.Step(1.0f / 30);
    EXPECT_EQ(framing->transform().position(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Target object does not have a Renderer component."));
}

}  // namespace
