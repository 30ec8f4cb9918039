/*
 * Reacts to trigger entries in two separate ways. Audience switches a ragdoll on and leaves a
 * routine to switch it off again, while AudienceGroup runs a small state machine on isWaving and
 * one shared timer, which measures first the wave and then the cooldown.
 */
#include "park/props/Spectators.h"

#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/Collider.h"

namespace Ridgefell {

void Audience::Start() {
    bigFallLayer = engine::LayerMask::NameToLayer("BigFall");
    ragdoll = sceneObject().GetComponent<engine::RagdollUtility>();
}

void Audience::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().layer() != bigFallLayer || !ragdoll) return;
    ragdoll->EnableRagdoll();
    // Drops the recovery still waiting from an earlier hit, so the wait counts from the latest
    // one: hits at 0 s and 6 s end the ragdoll at 16 s, not at 10 s.
    StopAllRoutines();
    StartRoutine(Recover());
}

engine::Routine Audience::Recover() {
    co_await engine::WaitForSeconds{10.0f};
    // The handle is tested again because the ragdoll may have been destroyed during the wait.
    if (ragdoll) ragdoll->DisableRagdoll();
}

const std::array<int, 3> AudienceGroup::idleHash = {engine::Animator::StringToHash("NormalIdle"),
                                                    engine::Animator::StringToHash("Idle_2"),
                                                    engine::Animator::StringToHash("Idle_3")};
const std::array<int, 2> AudienceGroup::waveHash = {engine::Animator::StringToHash("Waving"),
                                                    engine::Animator::StringToHash("StandingClap")};

void AudienceGroup::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("waveTime", waveTime);
    fields.Read("coolDown", coolDown);
}

void AudienceGroup::Start() { audiences = sceneObject().GetComponentsInChildren<engine::Animator>(); }

template <std::size_t N>
void AudienceGroup::PlayEach(const std::array<int, N>& states) {
    // Each animator gets its own draw, so members of one group can show different states; those
    // destroyed since Start are skipped.
    for (const auto& audience : audiences)
        if (audience) audience->Play(states[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))]);
}

void AudienceGroup::OnTriggerEnter(engine::Collider&) {
    // A positive timer covers both the wave and the cooldown. isWaving also blocks entries when
    // waveTime is zero, until Update has ended the wave.
    if (timer > 0.0f || isWaving) return;
    PlayEach(waveHash);
    isWaving = true;
    timer = waveTime;
}

void AudienceGroup::Update() {
    if (timer > 0.0f) timer -= engine::Time::deltaTime();
    if (timer > 0.0f || !isWaving) return;
    PlayEach(idleHash);
    isWaving = false;
    // The same timer now measures the cooldown. With 3 s and 5 s, a wave begun at 0 s ends near 3
    // s and the next can begin near 8 s.
    timer = coolDown;
}

}  // namespace Ridgefell
