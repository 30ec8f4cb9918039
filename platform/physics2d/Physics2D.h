#pragma once
// The 2D physics of the loaded scenes, on the Box2D library: the bodies and colliders of
// running components, world gravity, one step of Time::fixedDeltaTime at FrameStage::Physics2D
// (right after the 3D step). Queries first bring the world in line with the transforms moved
// since the last step. Main thread only; the components join and leave the world as they run.
//
// Query order: overlap queries list colliders in the order they started; Raycast gives the
// nearest hit. A ray that starts inside a collider does not hit that collider. Layer masks test
// the layer of each collider's own scene object.

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
};

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr int kAllLayers = -1;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // Default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);

    // The colliders that touch or lie inside the circle.
    static std::vector<Handle<Collider2D>> OverlapCircleAll(const Vector2& center, float radius,
                                                            int layerMask = kAllLayers);
    // The same into the caller's buffer: the first `results.size()` of them; returns how many
    // were written.
    static int OverlapCircleNonAlloc(const Vector2& center, float radius, std::span<Handle<Collider2D>> results,
                                     int layerMask = kAllLayers);
    // The colliders that contain the point.
    static std::vector<Handle<Collider2D>> OverlapPointAll(const Vector2& point, int layerMask = kAllLayers);
    // The nearest collider hit by the ray along `direction` (any length but zero) within
    // `distance`; false when none.
    static bool Raycast(const Vector2& origin, const Vector2& direction, RaycastHit2D& hit,
                        float distance = kUnlimited, int layerMask = kAllLayers);

    // One step of `deltaTime` seconds (the frame driver calls it).
    static void Step(float deltaTime);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct State;
    static State& state();

    static void AddBody(Rigidbody2D& body);
    static void RemoveBody(Rigidbody2D& body);
    static void AddCollider(Collider2D& collider);
    static void RemoveCollider(Collider2D& collider);
    // The next step or query rebuilds every body's shapes.
    static void ShapesChanged();
    static Handle<Rigidbody2D> OwnerOf(const Collider2D& collider);
};

}  // namespace engine
