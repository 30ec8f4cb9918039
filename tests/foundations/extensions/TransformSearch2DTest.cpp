// The nearby searches and ray casts of a transform through the 2D physics: planar distances,
// its own collider skipped, buffers that bound what a search sees, and the explosion push.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundations/extensions/Body2DExtension.h"
#include "foundations/extensions/TransformExtension.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Carries no data or behaviour; it is only a type argument for the generic searches, which tell
// objects holding it from objects that do not.
class Marker : public engine::Component {};

class TransformSearch2DTest : public engine_test::EngineTest {
protected:
    // With gravity off, a body gains velocity only from the push a test gives it, so the explosion
    // figures need no correction for falling.
    TransformSearch2DTest() { engine::Physics2D::SetGravity(Vector2::zero); }

    // Creation order matters to the callers: the expected lists, the winners of ties and the
    // contents of small buffers all follow the order in which the circles were made.
    Handle<SceneObject> Circle(const std::string& name, const Vector3& at, bool marked = true) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        if (marked) object->AddComponent<Marker>();
        return object;
    }
    // Keeps the order of the search result and writes "-" for an empty handle, so an unexpected
    // gap shows up in the comparison instead of being dereferenced.
    static std::vector<std::string> Names(const std::vector<Handle<Transform>>& found) {
        std::vector<std::string> names;
        for (const auto& transform : found) names.push_back(transform ? transform->name() : "-");
        return names;
    }
};

TEST_F(TransformSearch2DTest, NearestMeasuresInThePlaneSkipsItselfAndKeepsTheFirstOfATie) {
    auto self = Circle("Self", Vector3::zero);
    auto child = Circle("Child", {0.0f, 3.0f, 0.0f});
    // The child moves under the searching object, yet it is still expected in the results below:
    // only the searcher's own collider is skipped, not those of its children.
    child->transform().SetParent(&self->transform());
    Circle("Deep", {1.0f, 0.0f, 50.0f});
    Circle("Flat", {1.0f, 0.0f, 0.0f});

    Transform& origin = self->transform();
    EXPECT_EQ(TransformExtension::FindNearest2D(origin, 5.0f, -1)->name(), "Deep")
        << "depth does not count: of two equally near the query's first wins";
    // Turns down the winner of the tie, so the search has to go on to the other candidate at
    // planar distance 1.
    const TransformExtension::TransformCondition flatOnly = [](const Handle<Transform>& candidate, Transform&) {
        return candidate->name() != "Deep";
    };
    EXPECT_EQ(TransformExtension::FindNearest2D(origin, 5.0f, -1, flatOnly)->name(), "Flat");
    EXPECT_EQ(Names(TransformExtension::FindAllNearby2D(origin, 5.0f, -1)),
              (std::vector<std::string>{"Child", "Deep", "Flat"}));
    // The closest other circles are centred at distance 1 with radius 0.1, so they begin at 0.9,
    // beyond the reach of 0.5.
    EXPECT_FALSE(TransformExtension::FindNearest2D(origin, 0.5f, -1)) << "only its own collider in reach";
    // The mask ~1 has every bit but bit 0 set, which leaves out the default layer the circles stay
    // on.
    EXPECT_FALSE(TransformExtension::FindNearest2D(origin, 5.0f, ~1)) << "every candidate is on layer 0";
}

TEST_F(TransformSearch2DTest, BufferedSearchesSeeNoMoreThanTheBufferHoldsAndForEachCountsEveryOverlap) {
    auto self = Circle("Self", Vector3::zero);
    Circle("A", {3.0f, 0.0f, 0.0f});
    Circle("B", {2.0f, 0.0f, 0.0f});

    // The query fills the buffer before the searcher is skipped, so Self uses up one of the two
    // slots. B at distance 2 is nearer than A at 3 but never gets in, and A wins.
    std::array<Handle<engine::Collider2D>, 2> two;
    EXPECT_EQ(TransformExtension::FindNearest2DNonAlloc(self->transform(), 5.0f, two, -1)->name(), "A")
        << "the buffer holds Self and A only";
    EXPECT_EQ(Names(TransformExtension::FindAllNearby2DNonAlloc(self->transform(), 5.0f, two, -1)),
              (std::vector<std::string>{"A"}));

    std::array<Handle<engine::Collider2D>, 8> eight;
    std::vector<std::string> visited;
    const TransformExtension::TransformCondition notB = [](const Handle<Transform>& candidate, Transform&) {
        return candidate->name() != "B";
    };
    // Three circles overlap: Self, A and B. The callback runs for A alone, since Self is skipped
    // and the condition rejects B, while the returned number still covers all three.
    const int count = TransformExtension::ForEachAllNearby2D(
        self->transform(), 5.0f, eight, -1, [&](Transform& found) { visited.push_back(found.name()); }, notB);
    EXPECT_EQ(count, 3) << "the count includes its own collider and the rejected one";
    EXPECT_EQ(visited, (std::vector<std::string>{"A"}));
}

TEST_F(TransformSearch2DTest, GenericSearchesSkipOrHandOnObjectsWithoutTheComponent) {
    auto self = Circle("Self", Vector3::zero);
    // Nearest to the origin but without a Marker, so it shows how each generic search treats an
    // object lacking the component.
    Circle("Bare", {1.0f, 0.0f, 0.0f}, false);
    Circle("Marked", {2.0f, 0.0f, 0.0f});

    // Bare at distance 1 is passed over and Marked at distance 2 is the answer.
    EXPECT_EQ(TransformExtension::FindNearest2D<Marker>(self->transform(), 5.0f, -1)->name(), "Marked");
    const auto all = TransformExtension::FindAllNearby2D<Marker>(self->transform(), 5.0f, -1);
    // Unlike the nearest search, the list keeps a place for Bare as an empty handle, so callers
    // must test each entry before using it.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0]);
    EXPECT_EQ(all[1]->name(), "Marked");
    std::array<Handle<engine::Collider2D>, 4> four;
    int handedOn = 0;
    // The return value counts Self, Bare and Marked. The callback runs twice, for Bare with an
    // empty handle and for Marked, so it too has to cope with an empty one.
    EXPECT_EQ(TransformExtension::ForEachAllNearby2D<Marker>(self->transform(), 5.0f, four, -1,
                                                             [&](const Handle<Marker>&) { ++handedOn; }),
              3);
    EXPECT_EQ(handedOn, 2);
}

TEST_F(TransformSearch2DTest, RayCastsAlongTheRightAxisByDefaultAndIgnoreLayerTwo) {
    auto self = SceneObject::Create("Self");
    self->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});  // right now points up
    auto ignored = Circle("Ignored", {0.0f, 2.0f, 0.0f});
    // Ignored lies on the upward ray at distance 2, well before Body at 500, so the first cast
    // below would answer it if the default mask included layer 2.
    ignored->SetLayer(2);
    auto body = SceneObject::Create("Body");
    body->transform().SetPosition({0.0f, 500.0f, 0.0f});
    body->AddComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    // The collider sits on a child while the rigidbody sits on the parent, which makes the two
    // transforms a hit could answer distinguishable.
    Circle("Part", {0.0f, 500.0f, 0.0f})->transform().SetParent(&body->transform());
    Circle("Side", {3.0f, 0.0f, 7.0f});

    EXPECT_EQ(TransformExtension::RayCast2D(self->transform())->name(), "Body")
        << "a hit collider with a body answers the body's transform, at any distance";
    // A direction given by the caller is taken in world space: the transform is turned by 90
    // degrees, yet Vector2::right still reaches Side on the +x axis, whose depth of 7 plays no
    // part.
    EXPECT_EQ(TransformExtension::RayCast2D(self->transform(), Vector2::right)->name(), "Side");
    EXPECT_EQ(TransformExtension::RayCast2D<Marker>(self->transform(), Vector2::right)->name(), "Side");
    // Side's circle begins at x = 3 - 0.1 = 2.9, past the length of 2.
    EXPECT_FALSE(TransformExtension::RayCast2D(self->transform(), Vector2::right, 2.0f));
    EXPECT_FALSE(TransformExtension::RayCast2D(self->transform(), Vector2::left));
}

TEST_F(TransformSearch2DTest, ExplosionPushFallsOffWithDistanceInThreeDimensions) {
    // Each row gives a body position, the explosion radius around the origin and the velocity
    // expected from it.
    struct Case {
        const char* what;
        Vector3 body;
        float radius;
        Vector2 velocity;  // after an impulse of 10 on a body of mass 1
    };
    // The falloff 1 - 2/4 = 0.5 uses the full 3D distance, and the x share of the direction is
    // 1.2/2 = 0.6, giving 10 * 0.5 * 0.6 = 3. The z share is dropped without stretching the rest
    // back to unit length.
    const float diagonal = 10.0f * (1.0f - 2.0f / 4.0f) * 0.6f;  // body at (1.2, 0, 1.6): distance 2
    // The push is 10 * (1 - distance / radius) along the direction from the centre: 10 * (1 - 1/2)
    // = 5 in the first row, 10 * (1 - 1.5/3) = 5 downwards in the second. It reaches zero on the
    // radius. In the last row distance and radius are both zero, and the result must still be zero
    // rather than NaN.
    const Case cases[] = {
        {"halfway out along x", {1.0f, 0.0f, 0.0f}, 2.0f, {5.0f, 0.0f}},
        {"below, along -y", {0.0f, -1.5f, 0.0f}, 3.0f, {0.0f, -5.0f}},
        {"off the explosion's z: x only", {1.2f, 0.0f, 1.6f}, 4.0f, {diagonal, 0.0f}},
        {"at the centre: no direction", {0.0f, 0.0f, 0.0f}, 2.0f, {0.0f, 0.0f}},
        {"exactly on the radius", {2.0f, 0.0f, 0.0f}, 2.0f, {0.0f, 0.0f}},
        {"radius zero", {0.0f, 0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto object = SceneObject::Create(c.what);
        object->transform().SetPosition(c.body);
        auto body = object->AddComponent<engine::Rigidbody2D>();
        // An impulse changes the velocity at once, so it can be read without stepping the physics.
        Body2DExtension::AddExplosionForce(*body, 10.0f, Vector3::zero, c.radius, engine::ForceMode2D::Impulse);
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-5f) << c.what;
        EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-5f) << c.what;
    }

    auto object = SceneObject::Create("Default mode");
    object->transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto body = object->AddComponent<engine::Rigidbody2D>();
    // Without a mode argument the push is a continuous force, so the velocity stays zero until the
    // physics steps.
    Body2DExtension::AddExplosionForce(*body, 10.0f, Vector3::zero, 2.0f);
    EXPECT_EQ(body->velocity(), Vector2::zero) << "a force acts over the next step";
    driver.Step(engine::Time::fixedDeltaTime());
    // Half the radius away, the force is 10 * (1 - 1/2) = 5; on mass 1 over one fixed step that
    // adds 5 times the step length.
    EXPECT_NEAR(body->velocity().x, 5.0f * engine::Time::fixedDeltaTime(), 1e-5f);
}

}  // namespace
