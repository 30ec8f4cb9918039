#pragma once
// A behaviour attached to a scene object, with the engine's lifecycle callbacks:
// Awake when its object is first active in the hierarchy; OnEnable / OnDisable whenever the
// component stops or starts running through its enabled flag or its object's activity; Start
// once, on the frame after it was first enabled, before its first update; Update, LateUpdate
// and FixedUpdate while it runs; OnDestroy when it is destroyed after having awoken.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
namespace detail {
class ComponentRegistry;
}

class Component : public Object {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: the component is running.
    bool isActiveAndEnabled() const { return running_; }

    // The owning object; set once attached, so not available in the constructor.
    SceneObject& sceneObject() const { return *sceneObject_; }
    Transform& transform() const;
    // The name and tag are those of the scene object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    bool CompareTag(std::string_view tag) const;

    // Frame-stepped routines (Routine.h). The routine runs at once up to its first wait; it
    // stops when stopped, when the component is destroyed or its object deactivated.
    // Starting one on an inactive object logs an error and returns an empty id.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    // Timed calls by method name, on scaled game time. Methods are registered by name, usually
    // in the constructor; calling an unknown name logs an error.
    void RegisterMethod(std::string name, std::function<void()> method);
    void Invoke(const std::string& methodName, float delay);
    // First call after `delay`, then every `rate` seconds (at most one call per frame).
    void InvokeRepeating(const std::string& methodName, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName) const;
    // The registered method, or null.
    const std::function<void()>* FindMethod(const std::string& methodName) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class detail::ComponentRegistry;

    void DestroyNow() override;
    // OnDisable and OnDestroy as due, then the destroyed mark; the owner keeps the component.
    void TearDown();
    // Brings the awake and running states in line with the flags, calling the callbacks.
    void SyncState();
    bool CanRunFrame() const { return running_ && started_ && !IsDestroyed(); }
    void LogMethodMissing(const std::string& methodName) const;

    SceneObject* sceneObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
