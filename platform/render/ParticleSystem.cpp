/*
 * Runs emission as a small state machine over emitting_, time_ and lingering_. Starting resets the
 * cycle clock, Update advances it and wraps or ends the cycle, and stopping sets how long the last
 * particles still count as alive. Play and Stop reach these steps through ForEachSystem.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

void ParticleSystem::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("playOnAwake", playOnAwake);
    fields.Read("loop", loop);
    fields.Read("duration", duration);
    fields.Read("startLifetime", startLifetime);
}

// Copies the settings only; whether the source is emitting, and how far it has got, stays behind.
void ParticleSystem::CopyOnto(SceneObject& copy) const {
    auto system = copy.AddComponent<ParticleSystem>();
    system->playOnAwake = playOnAwake;
    system->loop = loop;
    system->duration = duration;
    system->startLifetime = startLifetime;
}

template <class Apply>
void ParticleSystem::ForEachSystem(bool withChildren, Apply apply) {
    if (!withChildren) {
        apply(*this);
        return;
    }
    for (const auto& system : sceneObject().GetComponentsInChildren<ParticleSystem>()) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.isActiveAndEnabled() && !system.emitting_) system.StartEmitting();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopEmitting(behavior); });
}

// lingering_ may keep an old value here: it does not count down during emission, and the next stop
// overwrites it.
void ParticleSystem::StartEmitting() {
    emitting_ = true;
    time_ = 0.0f;
}

void ParticleSystem::StopEmitting(ParticleSystemStopBehavior behavior) {
    // Set only when emission really ends, so a second Stop does not give dying particles a fresh
    // lifetime. A negative lifetime counts as 0.
    if (emitting_) lingering_ = std::max(startLifetime, 0.0f);
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) lingering_ = 0.0f;
    emitting_ = false;
    time_ = 0.0f;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) StartEmitting();
}

void ParticleSystem::OnDisable() { StopEmitting(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    const float step = Time::deltaTime();
    if (!emitting_) {
        lingering_ = std::max(lingering_ - step, 0.0f);
        return;
    }
    time_ += step;
    if (time_ < duration) return;
    // A duration of 0 must not reach fmod, which would give NaN; such a system stops at its first
    // update even when it loops.
    if (loop && duration > 0.0f) {
        // Keeps the overshoot, so cycles do not drift: with a duration of 5, a time of 5.2 becomes
        // 0.2.
        time_ = std::fmod(time_, duration);
        return;
    }
    StopEmitting(ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace engine
