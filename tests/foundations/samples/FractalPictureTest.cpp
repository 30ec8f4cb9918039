// The Fractal picture: the tree seen from the front, fitted into the render target, each level
// in its colour and nearer objects over farther ones. The objects are built by hand and never
// start, so the run's shared start count stays untouched.

#include <gtest/gtest.h>

#include "foundations/samples/Fractal.h"
#include "foundations/samples/FractalPicture.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

class FractalPictureTest : public engine_test::EngineTest {
protected:
    engine::Transform& Part(engine::Transform* parent, const Vector3& at, float scale) {
        auto object = SceneObject::Create("Part");
        object->AddComponent<Fractal>();
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetPosition(at);
        object->transform().SetLocalScale(Vector3::one * scale / (parent ? parent->lossyScale().x : 1.0f));
        return object->transform();
    }
};

TEST_F(FractalPictureTest, LevelsHaveTheirColoursAndNearerSquaresCoverFartherOnes) {
    engine::Screen::SetResolution(100, 100);
    engine::Transform& root = Part(nullptr, Vector3::zero, 1.0f);
    Part(&root, {0.75f, 0.0f, 0.0f}, 0.5f);
    Part(&root, {-0.75f, 0.0f, 0.0f}, 0.5f);
    Part(&root, {0.0f, 0.0f, -2.0f}, 0.25f);  // in front of the root's centre
    Part(&root, {0.0f, 0.3f, 3.0f}, 0.25f);   // behind the root

    FractalPicture::Paint(root);
    const engine::Texture2D& picture = engine::RenderTexture::Current();
    const Color background = picture.GetPixel(0, 0);
    const Color rootColour = picture.GetPixel(50, 70);
    const Color childColour = picture.GetPixel(90, 50);
    const Color smallColour = picture.GetPixel(50, 50);
    EXPECT_FALSE(rootColour == background);
    EXPECT_FALSE(childColour == rootColour);
    EXPECT_TRUE(picture.GetPixel(10, 50) == childColour) << "the left child is of the same level";
    EXPECT_FALSE(smallColour == rootColour) << "the nearer small square covers the root";
    EXPECT_TRUE(picture.GetPixel(50, 58) == rootColour) << "the root covers the farther small square";
    EXPECT_TRUE(picture.GetPixel(1, 50) == background) << "a margin is left at each side";
    EXPECT_TRUE(picture.GetPixel(50, 99) == background);
}

}  // namespace
