// The collider nearest to a point among those overlapping a sphere (or, in 2D, a circle) around
// it, with and without the caller's buffer, and the top-most sprite under a point.

#include <gtest/gtest.h>

#include <array>

#include "foundations/extensions/Vector2Extension.h"
#include "foundations/extensions/Vector3Extension.h"
#include "platform/physics/Collider.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Fills the scene with colliders whose creation order decides ties and which one a one-slot buffer
// receives.
class VectorNearestTest : public engine_test::EngineTest {
protected:
    void Sphere(const char* name, const Vector3& at, int layer = 0) {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    }
    // A radius of 0.5 lets a circle at the origin cover the point (0.2, 0.2), about 0.28 away. The
    // object is returned so that a sprite renderer can be added.
    engine::Handle<engine::SceneObject> Circle(const char* name, const Vector3& at, int layer = 0) {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        return object;
    }
};

TEST_F(VectorNearestTest, GetNearestKeepsTheFirstOfEquallyNearOnesAndHonoursTheMask) {
    // Made first on purpose: it is the farthest of the four, yet it is the one that fills the
    // one-slot buffer further down.
    Sphere("Far", {0.0f, 0.0f, 3.0f});
    Sphere("Left", {-1.0f, 0.0f, 0.0f});
    Sphere("Right", {1.0f, 0.0f, 0.0f});
    Sphere("Hidden", {0.0f, 0.5f, 0.0f}, 2);
    // Clearing bit 2 hides the nearest sphere, leaving Left and Right tied at distance 1; Left was
    // made first.
    EXPECT_EQ(Vector3Extension::GetNearest(Vector3::zero, 5.0f, ~(1 << 2))->name(), "Left");
    // With every layer allowed, Hidden at distance 0.5 beats the tied pair.
    EXPECT_EQ(Vector3Extension::GetNearest(Vector3::zero, 5.0f, -1)->name(), "Hidden");
    EXPECT_FALSE(Vector3Extension::GetNearest({50.0f, 0.0f, 0.0f}, 5.0f, -1));

    std::array<engine::Handle<engine::Collider>, 1> one;
    EXPECT_EQ(Vector3Extension::GetNearestNonAlloc(Vector3::zero, 5.0f, one, -1)->name(), "Far")
        << "the buffer holds the query's first collider only";
}

TEST_F(VectorNearestTest, GetNearest2DIgnoresDepthKeepsTheFirstOfATieAndHonoursTheMask) {
    Circle("Far", {0.0f, 3.0f, 0.0f});
    // In three dimensions this would be the farthest circle, about 30 away, but in the plane it
    // ties with Right at distance 1.
    Circle("Deep", {-1.0f, 0.0f, 30.0f});
    Circle("Right", {1.0f, 0.0f, 0.0f});
    Circle("Hidden", {0.0f, 0.5f, 0.0f}, 2);
    EXPECT_EQ(Vector2Extension::GetNearest(Vector2::zero, 5.0f, ~(1 << 2))->name(), "Deep");
    EXPECT_EQ(Vector2Extension::GetNearest(Vector2::zero, 5.0f, -1)->name(), "Hidden");
    EXPECT_FALSE(Vector2Extension::GetNearest({50.0f, 0.0f}, 5.0f, -1));

    std::array<engine::Handle<engine::Collider2D>, 1> one;
    // The nearest is chosen only among what fits the buffer, so Far at 3 is answered although
    // Hidden lies at 0.5.
    EXPECT_EQ(Vector2Extension::GetNearestNonAlloc(Vector2::zero, 5.0f, one, -1)->name(), "Far")
        << "the buffer holds the query's first collider only";
}

TEST_F(VectorNearestTest, TopMostSpriteHasTheHighestOrderAndTheFirstOfEqualOnesWins) {
    // Covers the tested point without a sprite renderer, so the search has to pass over it even
    // though it was made first.
    Circle("Bare", Vector3::zero);
    for (const auto& [name, order] : {std::pair{"Three", 3}, std::pair{"SevenA", 7}, std::pair{"SevenB", 7}})
        Circle(name, Vector3::zero)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
    Circle("Masked", Vector3::zero, 4)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(9);
    // Without layer 4 the highest order is 7, shared by two sprites, and the earlier one wins.
    EXPECT_EQ(Vector2Extension::GetTopMostHitSprite({0.2f, 0.2f}, ~(1 << 4))->name(), "SevenA");
    EXPECT_EQ(Vector2Extension::GetTopMostHitSprite({0.2f, 0.2f}, -1)->name(), "Masked");
    // No object is on layer 5, so nothing is hit.
    EXPECT_FALSE(Vector2Extension::GetTopMostHitSprite({0.2f, 0.2f}, 1 << 5));
    Circle("Alone", {10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Vector2Extension::GetTopMostHitSprite({10.0f, 0.0f}, -1)) << "no sprite renderer under the point";
}

}  // namespace
