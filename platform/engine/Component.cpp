/*
 * Drives a component's lifecycle from its own enabled flag and its object's activity. Changes of
 * either flag are settled in SyncState, which compares them with the recorded awake and running
 * states and makes the callbacks that are due. TearDown is the closing counterpart. Routines,
 * timed calls and the pending Start are handed to shared schedulers in detail, keyed by this
 * component, so they have to be withdrawn when it is destroyed.
 */
#include "platform/engine/Component.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/detail/ComponentRegistry.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/TimedCalls.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncState();
}

Transform& Component::transform() const { return sceneObject_->transform(); }
const std::string& Component::name() const { return sceneObject_->name(); }
void Component::SetName(std::string name) { sceneObject_->SetName(std::move(name)); }
bool Component::CompareTag(std::string_view tag) const { return sceneObject_->CompareTag(tag); }

void Component::SyncState() {
    // While the scene is still building, flag changes are merely stored and no callback runs.
    if (IsDestroyed() || sceneObject_->scene_->building_) return;
    if (sceneObject_->activeInHierarchy_ && !awoken_) {
        // Set before the callback, so that a SetEnabled inside Awake, which enters SyncState
        // again, does not call Awake twice.
        awoken_ = true;
        Awake();
        // Awake may destroy this very component, and then OnEnable must not follow.
        if (IsDestroyed()) return;
    }
    // Read again: Awake may have changed either flag.
    const bool run = enabled_ && sceneObject_->activeInHierarchy_;
    if (run && !running_) {
        running_ = true;
        if (!started_) detail::ComponentRegistry::Instance().QueueStart(*this);
        OnEnable();
    } else if (!run && running_) {
        running_ = false;
        // Disabling the component alone leaves its routines running; they stop here only when the
        // object has become inactive.
        if (!sceneObject_->activeInHierarchy_) StopAllRoutines();
        OnDisable();
    }
}

// Callbacks come first, while IsDestroyed() is still false, and a component that never awoke gets
// no OnDestroy. Cancelling afterwards also drops a timed call that OnDisable or OnDestroy has just
// added. A second call does nothing.
void Component::TearDown() {
    if (IsDestroyed()) return;
    if (running_) {
        running_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    StopAllRoutines();
    CancelInvoke();
    MarkDestroyed();
}

void Component::DestroyNow() { sceneObject_->DestroyComponent(*this); }

RoutineId Component::StartRoutine(Routine routine) {
    // The enabled flag is not consulted: a disabled component on an active object may still start
    // routines.
    if (IsDestroyed() || !sceneObject_->activeInHierarchy_) {
        Log::Error(fmt::format(
            "Routine couldn't be started because the scene object '{}' is inactive!", name()));
        return {};
    }
    return detail::RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { detail::RoutineScheduler::Instance().Stop(routine); }
void Component::StopAllRoutines() { detail::RoutineScheduler::Instance().StopAll(*this); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Registering a name again replaces its method.
    methods_[std::move(name)] = std::move(method);
}

const std::function<void()>* Component::FindMethod(const std::string& methodName) const {
    const auto found = methods_.find(methodName);
    return found == methods_.end() ? nullptr : &found->second;
}

void Component::LogMethodMissing(const std::string& methodName) const {
    Log::Error(fmt::format("Trying to Invoke method: {}.{} couldn't be called.",
                           SimpleTypeName(typeid(*this)), methodName));
}

void Component::Invoke(const std::string& methodName, float delay) {
    if (!FindMethod(methodName)) return LogMethodMissing(methodName);
    // Rate 0 marks a single call; InvokeRepeating refuses rates that small, so the two cannot be
    // confused.
    detail::TimedCalls::Instance().Add(*this, methodName, delay, 0.0f);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float rate) {
    if (!FindMethod(methodName)) return LogMethodMissing(methodName);
    // Written as a negated comparison so that NaN is refused as well.
    if (!(rate > 0.00001f)) {
        Log::Error(fmt::format("Invoke repeat rate of {} has to be larger than 0.00001.", methodName));
        return;
    }
    detail::TimedCalls::Instance().Add(*this, methodName, delay, rate);
}

// A null name stands for all of this component's timed calls, a pointer for the calls of that one
// name.
void Component::CancelInvoke() { detail::TimedCalls::Instance().Cancel(*this, nullptr); }
void Component::CancelInvoke(const std::string& methodName) {
    detail::TimedCalls::Instance().Cancel(*this, &methodName);
}
bool Component::IsInvoking(const std::string& methodName) const {
    return detail::TimedCalls::Instance().IsPending(*this, methodName);
}

}  // namespace engine
