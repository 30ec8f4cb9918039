// Bulk changes and look-ups over a transform's children, and the nearby searches and ray casts
// that run through the physics queries.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundations/extensions/TransformExtension.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The component the generic searches look for.
class Marker : public engine::Component {};

class TransformExtensionTest : public engine_test::EngineTest {
protected:
    Handle<SceneObject> Child(const Handle<SceneObject>& parent, const std::string& name) {
        auto child = SceneObject::Create(name);
        child->transform().SetParent(&parent->transform());
        return child;
    }
    // A small static sphere at `at`, marked unless told otherwise.
    Handle<SceneObject> Sphere(const std::string& name, const Vector3& at, bool marked = true) {
        // The radius of 0.1 is small against the spacing used in the tests, so spheres do not
        // overlap and the distances between centres decide which is nearest.
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        if (marked) object->AddComponent<Marker>();
        return object;
    }
    // An empty handle becomes "-" instead of being skipped, so the list keeps its length and
    // order.
    static std::vector<std::string> Names(const std::vector<Handle<Transform>>& found) {
        std::vector<std::string> names;
        for (const auto& transform : found) names.push_back(transform ? transform->name() : "-");
        return names;
    }
};

TEST_F(TransformExtensionTest, ChildOperationsReachDirectChildrenUnlessRecursive) {
    auto root = SceneObject::Create("Root");
    auto a = Child(root, "A");
    auto b = Child(root, "B");
    auto deep = Child(a, "Deep");

    TransformExtension::SetActiveAllChildren(root->transform(), false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Deep is hidden along with its parent A, but its own flag was never written, and that flag is
    // what activeSelf reads.
    EXPECT_TRUE(deep->activeSelf());
    TransformExtension::SetActiveAllChildren(root->transform(), false, true);
    EXPECT_FALSE(deep->activeSelf());

    // B gets no marker, so the calls below also meet a child that lacks the component.
    a->AddComponent<Marker>();
    auto deepMarker = deep->AddComponent<Marker>();
    TransformExtension::SetEnabledComponentsInChildren<Marker>(root->transform(), false, true);
    EXPECT_FALSE(a->GetComponent<Marker>()->enabled());
    EXPECT_FALSE(deepMarker->enabled()) << "a child without the component is still descended into";

    const int challenge = engine::LayerMask::NameToLayer("Challenge");
    TransformExtension::SetLayerAllChildren(root->transform(), challenge, true);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(b->layer(), challenge);
    EXPECT_EQ(deep->layer(), challenge);

    // The result has one entry for each direct child, in child order: A's marker, then an empty
    // handle for B. Deep is not a direct child and does not appear.
    const auto markers = TransformExtension::GetChildren<Marker>(root->transform());
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[0] && !markers[1]) << "a child without the component answers an empty handle";
    // The path is followed name by name from the root, with a slash between levels. A path that
    // leads nowhere gives an empty handle.
    EXPECT_TRUE(TransformExtension::Find<Marker>(root->transform(), "A/Deep") == deepMarker);
    EXPECT_FALSE(TransformExtension::Find<Marker>(root->transform(), "A/None"));
}

TEST_F(TransformExtensionTest, FirstActiveChildReadsEachChildsOwnFlag) {
    auto parent = SceneObject::Create("Parent");
    auto off = Child(parent, "Off");
    auto on = Child(parent, "On");
    off->SetActive(false);
    // Switching the parent off makes both children inactive in the hierarchy. On is still found as
    // active, because only its own flag counts.
    parent->SetActive(false);
    EXPECT_EQ(TransformExtension::FindFirstActiveChild(parent->transform())->name(), "On");
    EXPECT_EQ(TransformExtension::FindFirstInactiveChild(parent->transform())->name(), "Off");
    off->AddComponent<Marker>();
    on->AddComponent<Marker>();
    EXPECT_EQ(TransformExtension::FindFirstActiveChild<Marker>(parent->transform())->name(), "On");
}

TEST_F(TransformExtensionTest, RenderersBelowShowHideAndBlinkLeavingInactiveObjectsAlone) {
    auto bike = SceneObject::Create("Bike");
    auto frame = bike->AddComponent<engine::Renderer>();
    auto wheel = Child(bike, "Wheel")->AddComponent<engine::Renderer>();
    auto stored = Child(bike, "Stored");
    auto spare = stored->AddComponent<engine::Renderer>();
    stored->SetActive(false);
    // The wheel starts hidden while the frame is visible, which gives Blink a mixed state to work
    // on.
    wheel->SetEnabled(false);

    // Each renderer is flipped by itself, including the one on the root object: the frame goes off
    // and the wheel comes on.
    TransformExtension::Blink(bike->transform());
    EXPECT_FALSE(frame->enabled());
    EXPECT_TRUE(wheel->enabled()) << "mixed states stay mixed";
    TransformExtension::Show(bike->transform());
    EXPECT_TRUE(frame->enabled());
    TransformExtension::Hide(bike->transform());
    EXPECT_FALSE(frame->enabled());
    EXPECT_FALSE(wheel->enabled());
    EXPECT_TRUE(spare->enabled()) << "renderers on inactive objects are left alone";
}

TEST_F(TransformExtensionTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    auto parent = SceneObject::Create("Parent");
    auto a = Child(parent, "A");
    auto b = Child(parent, "B");
    // Destruction is deferred, so the child list does not shrink while it is being walked. Until
    // the frame ends, the handles still answer true.
    TransformExtension::DestroyAllChildren(parent->transform());
    EXPECT_TRUE(a && b) << "destroyed at the end of the frame, so every child is visited";
    // Stepping the engine finishes the frame. The handles then turn false and the parent has no
    // children left.
    driver.Step(0.02f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(TransformExtensionTest, NearestSkipsOwnColliderCountsChildrenAndKeepsTheFirstOfATie) {
    auto self = Sphere("Self", Vector3::zero);
    auto child = Sphere("Child", {0.0f, 0.0f, 2.0f});
    // Self sits at the origin, so parenting leaves Child two units away. Being a child does not
    // exclude it; only the searching object's own collider is skipped.
    child->transform().SetParent(&self->transform());
    Sphere("Left", {-1.0f, 0.0f, 0.0f});
    Sphere("Right", {1.0f, 0.0f, 0.0f});

    Transform& origin = self->transform();
    EXPECT_EQ(TransformExtension::FindNearest3D(origin, 5.0f, -1)->name(), "Left")
        << "equally near: the query's first wins";
    // A condition gets the candidate and the searching transform, and returns true to keep the
    // candidate. Rejecting Left lets the equally near Right win.
    const TransformExtension::TransformCondition notLeft = [](const Handle<Transform>& candidate, Transform&) {
        return candidate->name() != "Left";
    };
    EXPECT_EQ(TransformExtension::FindNearest3D(origin, 5.0f, -1, notLeft)->name(), "Right");
    // The list follows the order in which the query reports colliders, not distance: Child is two
    // units away yet comes before Left and Right at one.
    EXPECT_EQ(Names(TransformExtension::FindAllNearby3D(origin, 5.0f, -1)),
              (std::vector<std::string>{"Child", "Left", "Right"}));
    EXPECT_FALSE(TransformExtension::FindNearest3D(origin, 0.5f, -1)) << "only its own collider in reach";
}

TEST_F(TransformExtensionTest, BufferedSearchesSeeNoMoreThanTheBufferHolds) {
    auto self = Sphere("Self", Vector3::zero);
    Sphere("A", {3.0f, 0.0f, 0.0f});
    Sphere("B", {2.0f, 0.0f, 0.0f});
    Sphere("C", {1.0f, 0.0f, 0.0f});

    // The query stops when the buffer is full, and its own collider takes up a slot. With room for
    // two it holds Self and A, so A at distance 3 is returned although C is at 1.
    std::array<Handle<engine::Collider>, 2> two;
    EXPECT_EQ(TransformExtension::FindNearest3DNonAlloc(self->transform(), 5.0f, two, -1)->name(), "A")
        << "the buffer holds Self and A only";
    EXPECT_EQ(Names(TransformExtension::FindAllNearby3DNonAlloc(self->transform(), 5.0f, two, -1)),
              (std::vector<std::string>{"A"}));

    std::array<Handle<engine::Collider>, 8> eight;
    std::vector<std::string> visited;
    const TransformExtension::TransformCondition notB = [](const Handle<Transform>& candidate, Transform&) {
        return candidate->name() != "B";
    };
    // The return value is the number of colliders the query wrote, not the number of visits: Self,
    // A, B and C make 4, while the callback runs only for A and C.
    const int count = TransformExtension::ForEachAllNearby3D(
        self->transform(), 5.0f, eight, -1, [&](Transform& found) { visited.push_back(found.name()); }, notB);
    EXPECT_EQ(count, 4) << "the count includes its own collider and the rejected one";
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "C"}));
}

TEST_F(TransformExtensionTest, GenericSearchesSkipOrHandOnObjectsWithoutTheComponent) {
    auto self = Sphere("Self", Vector3::zero);
    Sphere("Bare", {1.0f, 0.0f, 0.0f}, false);
    Sphere("Marked", {2.0f, 0.0f, 0.0f});

    // Bare is nearer, at 1 against 2, but has no marker, so the nearest search passes over it.
    EXPECT_EQ(TransformExtension::FindNearest3D<Marker>(self->transform(), 5.0f, -1)->name(), "Marked");
    const auto all = TransformExtension::FindAllNearby3D<Marker>(self->transform(), 5.0f, -1);
    // Unlike the nearest search, this one keeps a place for Bare as an empty handle, so callers
    // must check each entry before using it.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0]);
    EXPECT_EQ(all[1]->name(), "Marked");
}

TEST_F(TransformExtensionTest, RayCastsAlongForwardByDefaultAndIgnoreLayerTwo) {
    auto self = SceneObject::Create("Self");
    auto ignored = Sphere("Ignored", {0.0f, 0.0f, 2.0f});
    // Ignored stands on the same line at z = 2, well ahead of Body at 500. Were its layer not left
    // out, the forward cast would return it first.
    ignored->SetLayer(2);
    auto body = SceneObject::Create("Body");
    body->transform().SetPosition({0.0f, 0.0f, 500.0f});
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    // The collider is on Part, but the rigid body is on its parent, so a hit on Part is reported
    // as Body.
    Sphere("Part", {0.0f, 0.0f, 500.0f})->transform().SetParent(&body->transform());
    Sphere("Side", {3.0f, 0.0f, 0.0f});

    EXPECT_EQ(TransformExtension::RayCast3D(self->transform())->name(), "Body")
        << "a hit collider with a body answers the body's transform, at any distance";
    EXPECT_EQ(TransformExtension::RayCast3D(self->transform(), Vector3::right)->name(), "Side");
    // The generic form returns the component found on the hit object, here the marker that Sphere
    // adds by default.
    EXPECT_EQ(TransformExtension::RayCast3D<Marker>(self->transform(), Vector3::right)->name(), "Side");
    // Nothing lies above the origin, so the cast misses and the handle comes back empty. Callers
    // need to test it before use.
    EXPECT_FALSE(TransformExtension::RayCast3D(self->transform(), Vector3::up));
}

}  // namespace
