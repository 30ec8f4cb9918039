/*
 * Checks the rectangle, size and position conversions of UiRectExtension, and those of
 * CameraExtension, against numbers worked out by hand. Elements sit on a canvas of 1000 x 500
 * whose centre is the origin of their positions, so a screen coordinate is the element's own plus
 * (500, 250). Later tests add cameras, whose orthographic size is half the visible height and so
 * fixes the number of pixels per world unit. The round trips and projections rest on that scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundations/ui/CameraExtension.h"
#include "foundations/ui/UiRectExtension.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::testing_support::Near;

class UiRectExtensionTest : public ui_test::UiTest {
protected:
    engine::RectTransform& Element(const std::string& name, const Vector2& position, const Vector2& size,
                                   engine::Transform* parent = nullptr) {
        return *AddGraphic(name, position, size, parent)->rectTransform();
    }
};

TEST_F(UiRectExtensionTest, ScreenRectanglesRoundHalvesToEvenAndHitTestsAreHalfOpen) {
    // Corners at x 10.5 and 99.5 (the canvas's centre is x 500, y 250).
    auto& element = Element("Button", {-445, 0}, {89, 20});
    // The centre is at 500 - 445 = 55 and half the width is 44.5, which gives 10.5 and 99.5.
    // Rounding to even takes them to 10 and 100, where rounding halves up would give 11 for the
    // first.
    const Rect screen = UiRectExtension::GetScreenRect(element);
    EXPECT_FLOAT_EQ(screen.xMin(), 10.0f);
    EXPECT_FLOAT_EQ(screen.xMax(), 100.0f);
    // The element covers y 240 to 260. Its lower left corner belongs to it, but x 100 and y 260 do
    // not, so elements that touch never both claim a point.
    EXPECT_TRUE(UiRectExtension::HitTest(element, {10, 240}));
    EXPECT_FALSE(UiRectExtension::HitTest(element, {100, 240}));
    EXPECT_FALSE(UiRectExtension::HitTest(element, {50, 260}));
    EXPECT_TRUE(UiRectExtension::HitTest(element, {99.9f, 259.9f}));
}

TEST_F(UiRectExtensionTest, WorldSizeAndRectFollowTheCorners) {
    auto& element = Element("Panel", {100, 50}, {200, 100});
    // Doubles the width alone. The centre stays at (600, 300), so the world rectangle runs from
    // 600 - 200 = 400 to 800 in x and from 250 to 350 in y.
    element.transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(UiRectExtension::GetWorldSize(element), Vector2(400, 100));
    const Rect world = UiRectExtension::GetWorldRect(element);
    EXPECT_EQ(world, Rect(400, 250, 400, 100));
}

TEST_F(UiRectExtensionTest, SetSizeGrowsAboutThePivotWhateverTheAnchors) {
    struct Case {
        Vector2 pivot;
        Vector2 keptCorner;  // 0 lower left, 0.5 centre
    };
    for (const Case c : {Case{{0, 0}, {0, 0}}, Case{{0.5f, 0.5f}, {0.5f, 0.5f}}}) {
        auto& element = Element("Box", {0, 0}, {100, 60});
        element.SetPivot(c.pivot);
        // With the anchors apart, the element's size also depends on its parent's, so writing the
        // wanted size straight into sizeDelta would give a wrong result.
        element.SetAnchorMin({0.2f, 0.1f});
        element.SetAnchorMax({0.3f, 0.4f});
        auto point = [&] {
            const auto corners = element.GetWorldCorners();
            // Walks along the diagonal from the lower left to the upper right corner. Using only x
            // is enough while both parts of keptCorner are equal; a case with unequal parts would
            // need y as well.
            return corners[0] + (corners[2] - corners[0]) * c.keptCorner.x;
        };
        // Taken after pivot and anchors are set, as those may move the box too; only the effect of
        // SetSize is to be compared.
        const Vector3 before = point();
        UiRectExtension::SetSize(element, {300, 200});
        EXPECT_TRUE(Near(element.rect().size(), {300, 200}));
        EXPECT_TRUE(Near(point(), before, 1e-3f)) << c.pivot.x;
    }
}

TEST_F(UiRectExtensionTest, SizesConvertByWorldScaleAndCentresAndPivotsLineUp) {
    auto& big = Element("Big", {200, 100}, {100, 50});
    big.transform().SetLocalScale({2, 2, 1});
    auto& holder = Element("Holder", {-200, 0}, {400, 400});
    auto& follower = Element("Follower", {0, 0}, {10, 10}, &holder.transform());
    // Big measures 100 x 50 at scale 2, and Follower has scale 1, so it needs 200 x 100 to look
    // the same size.
    EXPECT_EQ(UiRectExtension::ConvertSizeTo(big, follower), Vector2(200, 100));
    UiRectExtension::MakeSameSizeAs(follower, big);
    EXPECT_EQ(follower.sizeDelta(), Vector2(200, 100));

    // Follower hangs under Holder, which lies 200 left of the centre, so copying Big's anchored
    // position would miss. The world positions are compared instead.
    UiRectExtension::MakeSameCenterAs(follower, big);
    EXPECT_TRUE(Near(follower.transform().position(), big.transform().position(), 1e-3f));
    // With its pivot in a corner, Big's position is no longer its centre, so the next check tells
    // lining up pivots from lining up centres.
    big.SetPivot({0, 0});
    UiRectExtension::MakeSameAnchorAs(follower, big);
    EXPECT_TRUE(Near(follower.transform().position(), big.transform().position(), 1e-3f));
    // Without a parent element nothing changes.
    auto& root = *engine::SceneObject::Create("Loose")->AddComponent<engine::RectTransform>();
    UiRectExtension::MakeSameCenterAs(root, big);
    EXPECT_EQ(root.anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiRectExtensionTest, ACameraCanvasConvertsThroughItsCamera) {
    auto cameraObject = engine::SceneObject::Create("UiCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(250);  // 1 world unit a pixel at 1000 x 500
    auto worldCanvasObject = engine::SceneObject::Create("WorldCanvas");
    auto worldCanvas = worldCanvasObject->AddComponent<engine::Canvas>();
    worldCanvas->SetRenderMode(engine::RenderMode::WorldSpace);
    worldCanvas->SetWorldCamera(camera);
    auto element = worldCanvasObject->GetComponent<engine::RectTransform>();
    element->SetSizeDelta({100, 100});
    worldCanvasObject->transform().SetPosition({0, 0, 0});
    // At scale 1 a canvas unit is one world unit, and through this camera one pixel.
    worldCanvasObject->transform().SetLocalScale({1, 1, 1});
    // The world canvas's centre (0, 0) is the screen's centre through the camera; the overlay
    // element at the screen's centre lines up with it only through the canvas's camera.
    auto& overlay = Element("Overlay", {0, 0}, {20, 20});
    // The last argument is the canvas of the target element. The overlay needs no camera, so its
    // own canvas is left null.
    EXPECT_TRUE(Near(UiRectExtension::ConvertCenterTo(overlay, *element, nullptr, worldCanvas.get()), {0, 0}, 1e-3f));
    EXPECT_FALSE(Near(UiRectExtension::ConvertCenterTo(overlay, *element, nullptr, nullptr), {0, 0}, 1e-3f));
}

TEST_F(UiRectExtensionTest, ScreenRectanglesProjectIntoAnElementAndNoCornerGivesAnInvertedRect) {
    auto& element = Element("Panel", {0, 0}, {200, 200});
    // The screen rectangle spans x 450 to 550 and y 200 to 250. Less the centre (500, 250), that
    // is -50 to 50 and -50 to 0.
    const Rect local = UiRectExtension::ScreenRectToLocalRectInRectangle(element, {450, 200, 100, 50});
    EXPECT_EQ(local, Rect(-50, -50, 100, 50));

    element.transform().SetEulerAngles({0, 90, 0});  // edge-on: no screen point converts
    const Rect none = UiRectExtension::ScreenRectToLocalRectInRectangle(element, {450, 200, 100, 50});
    // From (+inf, +inf) to (-inf, -inf): a rectangle of minus infinite size at plus infinity.
    EXPECT_TRUE(std::isinf(none.xMin()) && none.xMin() > 0 && std::isinf(none.yMin()) && none.yMin() > 0);
    EXPECT_TRUE(std::isinf(none.width) && none.width < 0 && std::isinf(none.height) && none.height < 0);
}

TEST_F(UiRectExtensionTest, CameraRectsAndCanvasPointsRoundTrip) {
    auto cameraObject = engine::SceneObject::Create("Main Camera");
    // WorldBoundsToLocalRectInRectangle below is given no camera, so the one to use has to be
    // found as the main camera, by this tag.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({30, 8, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    // Relative to the camera: half the height is 5, and the aspect of 1000 / 500 = 2 makes half
    // the width 10.
    EXPECT_EQ(CameraExtension::GetWorldRect(*camera), Rect(-10, -5, 20, 10));  // aspect 2
    // The same rectangle moved by the camera's position: 30 - 10 = 20 and 8 - 5 = 3.
    EXPECT_EQ(CameraExtension::GetScreenWorldRect(*camera), Rect(20, 3, 20, 10));

    const auto& canvasElement = *canvasObject->GetComponent<engine::RectTransform>();
    const Vector3 world{30, 8, 5};  // the view's centre, 15 in front
    const Vector3 onCanvas = CameraExtension::WorldToCanvasPoint(*camera, canvasElement, world);
    // The z of a canvas point holds the distance in front of the camera, 5 - (-10) = 15. Without
    // it the way back could not restore the world point's depth.
    EXPECT_TRUE(Near(onCanvas, {0, 0, 15}));
    EXPECT_TRUE(Near(CameraExtension::CanvasToWorldPoint(*camera, canvasElement, onCanvas), world));

    // A box seen through the main camera, projected into an overlay element.
    const Rect screen = CameraExtension::WorldToScreenRect(*camera, engine::Bounds({30, 8, 0}, {2, 2, 2}));
    // 500 pixels show 10 world units, so 50 pixels a unit. The box of 2 units becomes 100 pixels
    // wide around the screen centre (500, 250).
    EXPECT_EQ(screen, Rect(450, 200, 100, 100));
    auto& panel = Element("Panel", {0, 0}, {400, 400});
    EXPECT_EQ(UiRectExtension::WorldBoundsToLocalRectInRectangle(panel, engine::Bounds({30, 8, 0}, {2, 2, 2})),
              Rect(-50, -50, 100, 100));
}

}  // namespace
