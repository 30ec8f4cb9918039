/*
 * Sorts touches into taps and drags and sends each tap to one registered object. Update goes over
 * the frame's touches twice: the first pass records press positions and moving time per finger,
 * the second judges the fingers that lifted and passes taps to Dispatch. Dispatch casts the ray,
 * looks up each hit in the table that Register and Unregister maintain, and calls the winner's
 * handlers.
 */
#include "presentation/input/RayManager.h"

#include <algorithm>

#include "foundations/ui/PointerEventExtension.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "presentation/input/InterfaceUnderPointer.h"
#include "presentation/input/RayPriority.h"

namespace {

// Every layer but "Ignore Raycast".
constexpr int DefaultRaycastLayers = ~(1 << 2);

engine::Handle<RayManager>& Current() {
    static engine::Handle<RayManager> manager;
    return manager;
}

int PriorityOf(const engine::SceneObject& object) {
    const auto priority = object.GetComponent<Ridgefell::RayPriority>();
    return priority ? priority->Priority : 0;
}

// Guards the per-finger arrays, which are indexed without a further check.
bool KnownFinger(int finger) { return finger >= 0 && finger < RayManager::MaxFingers; }

}  // namespace

void RayManager::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("threshold", threshold);
    fields.Read("maxAnswerClickTime", maxAnswerClickTime);
    fields.Read("maxAnswerDistance", maxAnswerDistance);
    fields.Read("enable", enable);
}

engine::Handle<RayManager> RayManager::Instance() { return Current(); }

void RayManager::Awake() {
    Current() = engine::Handle<RayManager>::From(this);
    _hitResults.reserve(MaxHits);
}

void RayManager::OnDestroy() {
    // A dispatcher destroyed after a newer one woke must leave the newer one in place.
    if (Current().get() == this) Current() = {};
}

// The table is keyed by address, and a new object may get the address of a destroyed one. An entry
// whose handle is dead therefore counts as missing, and Register replaces it, so old handlers are
// not inherited.
RayManager::Target* RayManager::Find(const engine::SceneObject* object) {
    const auto found = _Handlers.find(object);
    return found != _Handlers.end() && found->second.object ? &found->second : nullptr;
}

const RayManager::Target* RayManager::Find(const engine::SceneObject* object) const {
    return const_cast<RayManager*>(this)->Find(object);
}

void RayManager::Register(engine::Handle<engine::SceneObject> colliderObject, const std::string& usedFor,
                          Handler handler) {
    if (!colliderObject) return;
    Target* target = Find(colliderObject.get());
    if (!target) target = &(_Handlers[colliderObject.get()] = Target{colliderObject, {}});
    auto& purposes = target->purposes;
    const bool present =
        std::any_of(purposes.begin(), purposes.end(), [&](const auto& purpose) { return purpose.first == usedFor; });
    if (present) {
        engine::Log::Error("func Register -> " + colliderObject->name() + " - " + usedFor + " same handler exist !");
        return;
    }
    purposes.emplace_back(usedFor, std::move(handler));
}

void RayManager::Unregister(engine::Handle<engine::SceneObject> colliderObject, const std::string& usedFor) {
    Target* target = colliderObject ? Find(colliderObject.get()) : nullptr;
    if (!target) return;
    auto& purposes = target->purposes;
    const auto found =
        std::find_if(purposes.begin(), purposes.end(), [&](const auto& purpose) { return purpose.first == usedFor; });
    if (found == purposes.end()) {
        engine::Log::Error("RayManager > Unregister > Unregister fail Used For " + usedFor);
        return;
    }
    // The entry stays even with no purposes left: Has still reports it, and it can still win the
    // ray in Dispatch, where the tap then calls nothing.
    purposes.erase(found);
}

bool RayManager::Has(engine::Handle<engine::SceneObject> key) const { return key && Find(key.get()); }

bool RayManager::CheckUI() {
    const auto events = engine::EventSystem::current();
    return events && PointerEventExtension::IsPointerWorldUIObject(*events);
}

// Both limits are inclusive. With the defaults, 0.2 s of movement ending 30 pixels away is a tap,
// while 31 pixels away is not. The finger must have passed KnownFinger.
bool RayManager::WillAnswerClick(int finger, const engine::Vector3& position) const {
    const auto index = static_cast<std::size_t>(finger);
    return totalPushDownTimeArray[index] <= maxAnswerClickTime &&
           engine::Vector3::Distance(clickDownPosArray[index], position) <= maxAnswerDistance;
}

void RayManager::Update() {
    if (!enable || engine::Input::touchCount() == 0 || Ridgefell::IsPointerOverInterface()) return;
    const auto& touches = engine::Input::touches();
    for (const engine::Touch& touch : touches) {
        if (!KnownFinger(touch.fingerId)) continue;
        const auto index = static_cast<std::size_t>(touch.fingerId);
        if (touch.phase == engine::TouchPhase::Began) {
            clickDownPosArray[index] = {touch.position.x, touch.position.y, 0.0f};
            totalPushDownTimeArray[index] = 0.0f;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            // Unscaled time keeps the count running when the game's time scale is 0.
            totalPushDownTimeArray[index] += engine::Time::unscaledDeltaTime();
        }
    }
    for (const engine::Touch& touch : touches) {
        if (touch.phase != engine::TouchPhase::Ended || !KnownFinger(touch.fingerId)) continue;
        const engine::Vector3 position{touch.position.x, touch.position.y, 0.0f};
        // Asked again for each tap, since a handler run for an earlier tap in this loop may have
        // changed the interface.
        if (!WillAnswerClick(touch.fingerId, position) || Ridgefell::IsPointerOverInterface()) continue;
        Dispatch(position);
    }
}

void RayManager::Dispatch(const engine::Vector3& screenPoint) {
    const auto camera = engine::Camera::main();
    const auto& cast = Ridgefell::CurrentWorldRayCast();
    // Without a main camera or an installed caster the tap is dropped silently.
    if (!camera || !cast) return;
    cast(camera->ScreenPointToRay(screenPoint), DefaultRaycastLayers, MaxHits, _hitResults);
    const Ridgefell::WorldRayHit* chosen = nullptr;
    int chosenPriority = 0;
    for (const Ridgefell::WorldRayHit& hit : _hitResults) {
        // Unregistered objects are passed over, so they do not shield a registered one behind
        // them, though they do count towards MaxHits.
        if (!hit.collider || !Find(hit.collider.get())) continue;
        const int priority = PriorityOf(*hit.collider);
        // The strict comparison keeps the earlier hit on a tie: priorities 0, 5, 5 in ray order
        // choose the second hit.
        if (!chosen || priority > chosenPriority) {
            chosen = &hit;
            chosenPriority = priority;
        }
    }
    if (!chosen) return;
    // The chosen pointer leads into the shared hit buffer, so the handle is copied out before any
    // handler can cause another cast.
    const engine::Handle<engine::SceneObject> collider = chosen->collider;
    const Purposes handlers = Find(collider.get())->purposes;
    const auto transform = engine::Handle<engine::Transform>::From(&collider->transform());
    for (const auto& [purpose, handler] : handlers)
        if (handler) handler(transform);
    // A handler may have destroyed the object, so the handle is tested again before its name is
    // read.
    if (collider) engine::Log::Error("Hit ------ $" + collider->name());
}
