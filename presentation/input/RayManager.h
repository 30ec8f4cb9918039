#pragma once
// World tap dispatch: once per frame it tells taps from drags among the touches (a touch is a
// tap when it moved for at most `maxAnswerClickTime` seconds in total, frames at rest not
// counted, and ended at most `maxAnswerDistance` pixels from where it began), casts a ray from
// the main camera through each tap (WorldRayCast.h; default ray-cast layers, at most 10 hits),
// picks among the hit objects registered here the first of the highest RayPriority, and calls
// every handler registered for it (all purposes, in registration order) with the collider's
// transform. Nothing happens while `enable` is off or the pointer is over UI ("UI" or "WorldUI").
// Tap state is kept per finger id (0 to 99; other ids are ignored). The handlers of the chosen
// object are copied before they run, so a handler may register or unregister. `Instance` is the
// dispatcher that woke last. Main thread; lives with its scene object.
//
// Editor fields: "threshold" (0.15), "maxAnswerClickTime" (0.5), "maxAnswerDistance" (30),
// "enable" (true).

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "presentation/input/WorldRayCast.h"

class RayManager : public engine::Component, public framework::EditorFields {
public:
    using Handler = std::function<void(engine::Handle<engine::Transform>)>;
    static constexpr int MaxFingers = 100;
    static constexpr int MaxHits = 10;

    void ReadEditorFields(const framework::SceneFields& fields) override;

    static engine::Handle<RayManager> Instance();

    // Adds the handler under `usedFor`; a purpose already registered for the object keeps its
    // handler and logs "func Register -> <object> - <usedFor> same handler exist !".
    void Register(engine::Handle<engine::SceneObject> colliderObject, const std::string& usedFor, Handler handler);
    // Removes the purpose (the object stays a tap target); a missing purpose logs
    // "RayManager > Unregister > Unregister fail Used For <usedFor>".
    void Unregister(engine::Handle<engine::SceneObject> colliderObject, const std::string& usedFor);
    bool Has(engine::Handle<engine::SceneObject> key) const;
    // Whether the pointer is over world UI (false without an event system).
    static bool CheckUI();

    float threshold = 0.15f;
    float maxAnswerClickTime = 0.5f;
    float maxAnswerDistance = 30.0f;
    bool enable = true;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    using Purposes = std::vector<std::pair<std::string, Handler>>;
    struct Target {
        engine::Handle<engine::SceneObject> object;
        Purposes purposes;
    };

    // The live entry of the object, or null.
    Target* Find(const engine::SceneObject* object);
    const Target* Find(const engine::SceneObject* object) const;
    bool WillAnswerClick(int finger, const engine::Vector3& position) const;
    void Dispatch(const engine::Vector3& screenPoint);

    std::map<const engine::SceneObject*, Target> _Handlers;
    std::array<engine::Vector3, MaxFingers> clickDownPosArray{};
    std::array<float, MaxFingers> totalPushDownTimeArray{};
    std::vector<Ridgefell::WorldRayHit> _hitResults;
};
