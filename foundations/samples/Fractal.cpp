/*
 * Grows the tree one level per Start: each object clones itself five times, lowers the depth of
 * the clones and adopts them, and their own Start continues until depth 1.
 */
#include "foundations/samples/Fractal.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

void Fractal::Start() {
    // The first object to start in the run is plain "Fractal"; a later one is named like
    // "Fractal3_1".
    sceneObject().SetName(Serial != 0 ? fmt::format("Fractal{0}_{1}", depth, Serial) : "Fractal");
    ++Serial;
    if (depth < 2) return;
    using engine::Quaternion;
    using engine::Vector3;
    const std::array<engine::Handle<Fractal>, 5> children{
        CreateChild(Vector3::up, Quaternion::identity),
        CreateChild(Vector3::right, Quaternion::Euler({0.0f, 0.0f, -90.0f})),
        CreateChild(Vector3::left, Quaternion::Euler({0.0f, 0.0f, 90.0f})),
        CreateChild(Vector3::forward, Quaternion::Euler({90.0f, 0.0f, 0.0f})),
        CreateChild(Vector3::back, Quaternion::Euler({-90.0f, 0.0f, 0.0f})),
    };
    // Parenting waits until all five exist, because each is cloned from this object and would
    // otherwise bring earlier children along. Passing false keeps the local placement.
    for (const auto& child : children) child->transform().SetParent(&transform(), false);
}

engine::Handle<Fractal> Fractal::CreateChild(const engine::Vector3& direction, const engine::Quaternion& rotation) {
    auto copy = engine::Instantiate(sceneObject())->GetComponent<Fractal>();
    // Replaces the equal depth that CopyOnto gave the clone.
    copy->depth = depth - 1;
    engine::Transform& placed = copy->transform();
    placed.SetLocalPosition(direction * 0.75f);
    placed.SetLocalRotation(rotation);
    placed.SetLocalScale({0.5f, 0.5f, 0.5f});
    return copy;
}

void Fractal::CopyOnto(engine::SceneObject& copy) const { copy.AddComponent<Fractal>()->depth = depth; }
