#pragma once
// The park's audience: a spectator who falls as a ragdoll when a crashing rider's ragdoll copy
// or bike (layer "BigFall") enters its trigger and gets up again 10 s after the last hit, and a
// spectator group that waves or claps for 3 s when anything enters its trigger and then ignores
// riders for 5 s more. Main thread; trigger events arrive after the physics step, the group's
// timer runs in the update stage on scaled time.

#include <array>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ik/RagdollUtility.h"
#include "platform/physics/ContactListener.h"

namespace Ridgefell {

class Audience : public engine::Component, public engine::ContactListener {
public:
    int bigFallLayer = 0;
    engine::Handle<engine::RagdollUtility> ragdoll;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Recover();
};

class AudienceGroup : public engine::Component, public engine::ContactListener, public framework::EditorFields {
public:
    // Editor fields: "waveTime", "coolDown".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // "NormalIdle", "Idle_2", "Idle_3".
    static const std::array<int, 3> idleHash;
    // "Waving", "StandingClap".
    static const std::array<int, 2> waveHash;

    std::vector<engine::Handle<engine::Animator>> audiences;
    bool isWaving = false;
    float waveTime = 3.0f;
    float coolDown = 5.0f;
    float timer = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    template <std::size_t N>
    void PlayEach(const std::array<int, N>& states);
};

}  // namespace Ridgefell
