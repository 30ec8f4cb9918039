#pragma once
// A particle effect as state (headless: no particle is simulated or drawn). Playing, it emits
// for `duration` seconds of scaled game time, over and over when it loops; the particles of the
// last emission live on for `startLifetime` seconds, and the system counts as playing until
// they are gone. Turning it off (its object or its enable switch) stops it and clears its
// particles; turning it on plays it again when it plays on awake. Play and Stop reach the
// systems on the active objects below it too, unless told otherwise. Main thread; lives with
// its scene object. A copy of its object (Instantiate.h) gets a system with the same settings.
//
// Editor fields: "playOnAwake" (true), "loop" (true), "duration" (5), "startLifetime" (5).

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // the system is stopped at once
    StopEmitting,          // the particles already out live their lifetime
};

class ParticleSystem : public Component, public framework::EditorFields, public CopyableComponent {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Starts emitting from the beginning of the duration; a system already emitting goes on,
    // one that is off (inactive object or disabled) stays off.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || lingering_ > 0.0f; }
    bool isStopped() const { return !isPlaying(); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    bool playOnAwake = true;
    bool loop = true;
    // Seconds of one emission cycle, and of each particle's life.
    float duration = 5.0f;
    float startLifetime = 5.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void CopyOnto(SceneObject& copy) const override;

private:
    template <class Apply>
    void ForEachSystem(bool withChildren, Apply apply);
    void StartEmitting();
    void StopEmitting(ParticleSystemStopBehavior behavior);

    bool emitting_ = false;
    float time_ = 0.0f;
    // Seconds the last particles still live once emission has ended.
    float lingering_ = 0.0f;
};

}  // namespace engine
