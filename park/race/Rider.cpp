/*
 * Drives a rider through a race made of timeline fragments, turning the rider's speed into the
 * play rate of the current timeline. StartRace prepares the fragments and SetPlayable starts one;
 * when its timeline stops, OnPlayStopped moves to the next or calls Finish. Signals inside a
 * timeline mark bends and barriers, which change speed. Named additions feed CalcAttribute, whose
 * results limit speed, and CalcPlaySpeed passes the outcome to the timeline. A set currDirector
 * means that a race is in progress, and most entry points test it.
 */
#include "park/race/Rider.h"

#include <algorithm>
#include <cmath>

#include "foundations/extensions/EngineObjectExtension.h"
#include "park/ride/EffectPool.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/timeline/SignalReceiver.h"

namespace Ridgefell {

namespace {

using engine::Handle;
using engine::Object;
using engine::Transform;

constexpr const char* kCurveSmoke = "1/Other/Effect/curvesmoke";
constexpr const char* kBarrierBuff = "1/Other/Effect/skill/Buff_Up";
constexpr const char* kDownhillAddition = "Downhill_Acceleration";
constexpr const char* kBendAddition = "Bend_Technique";
constexpr const char* kPlayerBarrierAddition = "Player_Barrier";
constexpr const char* kBarrierAddition = "Barrier";
constexpr float kBarrierFlashSeconds = 0.5f;

// Fragment types that count as barriers; Update and FragEnd treat the three alike.
bool IsBarrier(const std::string& type) { return type == "Jump" || type == "Ladder" || type == "Slalom"; }

// Null when the fragment has no player or the player has no child of that name; AnimatorOf turns
// that null into an empty handle.
Transform* PeopleOf(const TrackFrag& frag) { return frag.Director ? frag.Director->transform().Find("people") : nullptr; }

Handle<Object> AnimatorOf(Transform* node) {
    if (!node) return {};
    return node->sceneObject().GetComponent<engine::Animator>();
}

void ParentZeroed(const std::shared_ptr<PooledSceneObject>& effect, Transform* parent) {
    if (effect) effect->SetParentZeroPos(parent ? Handle<Transform>::From(parent) : Handle<Transform>());
}

}  // namespace

void Rider::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("IsAi", IsAi);
    fields.Read("RagdollTemplate", RagdollTemplate);
    fields.Read("BaseMaxSpeed", BaseMaxSpeed);
    fields.Read("BaseAcceleration", BaseAcceleration);
    fields.Read("BaseTechnique", BaseTechnique);
    fields.Read("BarrierType", BarrierType);
    fields.Read("BarrierEffect", BarrierEffect);
    fields.Read("F", F);
}

void Rider::Awake() {
    loader = framework::GetFrameworkComponent<framework::ResourceComponent>();
    EffectPool::Get(Owner());
}

void Rider::OnDestroy() {
    // The listener captures this rider, so it must go before the rider does; a timeline that stops
    // later would otherwise call into a destroyed object.
    if (currDirector) currDirector->stopped().RemoveListener(stoppedListener);
}

// Key of this rider's effect pool and prefix of its log messages. It is built from the current
// name on each call, so renaming a rider between spawning and returning an effect changes the pool
// that is asked for.
std::string Rider::Owner() const { return "Rider " + name(); }

// ---- attributes ------------------------------------------------------------------------------

void Rider::AddAddition(std::shared_ptr<AttributeAddition> addition) {
    if (!addition) return;
    // A single NaN would spread through the sums into the attributes and from there into the play
    // rate, so it is refused before it is stored.
    if (std::isnan(addition->Value)) {
        engine::Log::Error(addition->Name + ":" + engine::NumberText::FormatRoundTrip(addition->Value));
        return;
    }
    const auto same = std::find_if(additions.begin(), additions.end(),
                                   [&](const auto& stored) { return stored->Name == addition->Name; });
    // A repeated name replaces the stored addition and does not stack: 0.2 added twice under one
    // name still counts as 0.2.
    if (same != additions.end()) {
        *same = std::move(addition);
        engine::Log::Warning("重复的加成");
    } else {
        additions.push_back(std::move(addition));
    }
    CalcAttribute();
}

void Rider::RemoveAddition(const std::string& additionName) {
    const auto found = std::find_if(additions.begin(), additions.end(),
                                    [&](const auto& stored) { return stored->Name == additionName; });
    if (found == additions.end()) return;
    additions.erase(found);
    CalcAttribute();
}

void Rider::AddOwnAddition(const char* additionName, AttributeType type, float value) {
    AddAddition(std::make_shared<AttributeAddition>(additionName, type, value));
}

// The computed attributes keep their last values until CalcAttribute runs again, as it does in
// StartRace.
void Rider::Clear() {
    DownhillAction.RemoveAllListeners();
    CurveAction.RemoveAllListeners();
    additions.clear();
}

// Rebuilds the attributes from the base values and the full list, so removing an addition leaves
// no rounding residue. Additions of one type are summed before they are applied: 0.2 and -0.3 on a
// base maximum of 10 give 10 * 0.9 = 9, provided ParamA is not above 0.9.
void Rider::CalcAttribute() {
    const float oldSpeedAddition = speedAddition;
    const float oldMaxSpeed = maxSpeed;
    barrierAddition = speedAddition = 0.0f;
    float maxSpeedSum = 0.0f, accelerationSum = 0.0f, techniqueSum = 0.0f;
    for (const auto& addition : additions) {
        switch (addition->Type) {
            case AttributeType::MaxSpeed: maxSpeedSum += addition->Value; break;
            case AttributeType::Acceleration: accelerationSum += addition->Value; break;
            case AttributeType::Technique: techniqueSum += addition->Value; break;
            case AttributeType::Barrier: barrierAddition += addition->Value; break;
            case AttributeType::Speed: speedAddition += addition->Value; break;
        }
    }
    maxSpeed = BaseMaxSpeed * engine::Mathf::Max(ParamA, 1.0f + maxSpeedSum);
    acceleration = BaseAcceleration * (1.0f + accelerationSum);
    technique = BaseTechnique * (1.0f + techniqueSum);
    // A lower maximum cuts the speed at once, while a higher one leaves it to Accelerate to catch
    // up.
    if (speed > maxSpeed) speed = maxSpeed;
    // Speed additions and the maximum feed directly into the play rate, so a change in them is
    // applied here. A barrier addition is not: BarrierStart multiplies it into speed and refreshes
    // the rate itself.
    if (currDirector && (!engine::Mathf::Approximately(oldSpeedAddition, speedAddition) ||
                         !engine::Mathf::Approximately(oldMaxSpeed, maxSpeed)))
        CalcPlaySpeed(true);
}

// ---- play rate -------------------------------------------------------------------------------

void Rider::CalcPlaySpeed(bool ensure) {
    // The speed addition changes finalSpeed and leaves speed untouched, so its effect ends with
    // the addition. The maximum is applied last: speed 8 with an addition of 0.5 gives 12, which a
    // maximum of 10 cuts to 10.
    finalSpeed = engine::Mathf::Min(speed * engine::Mathf::Max(ParamC, 1.0f + speedAddition), maxSpeed);
    // The ratio to StandardSpeed is held between ParamE and ParamD; if the two ever cross, ParamE
    // wins.
    playSpeed = engine::Mathf::Max(ParamE, engine::Mathf::Min(ParamD, finalSpeed / StandardSpeed));
    SetSpeed(ensure);
}

void Rider::SetSpeed(bool ensure) {
    if (currDirector && currDirector->isGraphValid()) {
        currDirector->SetRootSpeed(playSpeed * SpeedMultiplier);
        return;
    }
    // A player without a valid graph cannot take a rate yet. Callers with a single change to
    // deliver pass true and get a routine that waits; Accelerate passes false, because it may run
    // each frame and would start a new routine every time.
    if (ensure) StartRoutine(ApplyWhenValid());
}

engine::Routine Rider::ApplyWhenValid() {
    // Both the player and the rate are read afresh each frame, so a late graph receives the newest
    // values, and the wait ends once Finish clears currDirector.
    while (currDirector) {
        if (currDirector->isGraphValid()) {
            currDirector->SetRootSpeed(playSpeed * SpeedMultiplier);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void Rider::Update() {
    if (!currDirector || !currFrag) return;
    const auto& type = currFrag->Type;
    if (type == "Downhill") Accelerate();
    else if (type == "Bend") {
        // Before and after the marked section the rider accelerates normally. Inside it, that
        // takes an acceleration above the base value, which means a positive sum of acceleration
        // additions.
        if (acceleration > BaseAcceleration || !isInBend) Accelerate();
    } else if (IsBarrier(type)) {
        if (acceleration > BaseAcceleration || !isInBarrier) Accelerate();
    }
}

void Rider::Accelerate() {
    if (speed >= maxSpeed) return;
    // The step can carry speed slightly past the maximum; CalcPlaySpeed caps the value that
    // reaches the timeline.
    speed += acceleration * engine::Time::deltaTime();
    CalcPlaySpeed(false);
}

// ---- the race --------------------------------------------------------------------------------

void Rider::StartRace(std::vector<std::shared_ptr<TrackFrag>> trackFrags, FinishAction finish_) {
    // The list is checked before any member changes, so a refused call leaves a running race
    // untouched, and its finish callback is neither stored nor called. all_of is true for an empty
    // list, hence the separate test for that.
    const bool complete = std::all_of(trackFrags.begin(), trackFrags.end(),
                                      [](const auto& frag) { return frag && frag->Director; });
    if (trackFrags.empty() || !complete) {
        engine::Log::Error(Owner() + ": a race needs fragments, each with its timeline player");
        return;
    }
    frags = std::move(trackFrags);
    finish = std::move(finish_);
    passedTimelineTime = 0.0f;
    fragIndex = 0;
    speed = 1.0f;
    playSpeed = 1.0f;
    isInBend = isInBarrier = false;
    // The attributes follow the base values the scripts set since the last change of the additions.
    CalcAttribute();

    for (const auto& frag : frags) {
        const auto& asset = frag->Director->playableAsset();
        // Output 1 receives the animator of the people node, so a timeline needs at least two
        // outputs to be prepared here.
        if (!asset || asset->outputs().size() < 2) continue;
        frag->Director->SetGenericBinding(1, AnimatorOf(PeopleOf(*frag)));
        frag->Director->Evaluate();
    }

    curveEffect = SpawnEffect(kCurveSmoke);
    if (curveEffect && curveEffect->sceneObject) {
        curveEffect->sceneObject->SetActive(true);
        const auto* ridePos = transform().Find("Root/BikeRidePos");
        // The bike is the first child of the ride position. If it or its smoke node is absent, the
        // effect gets an empty parent handle.
        const auto* bike = ridePos && ridePos->childCount() > 0 ? ridePos->GetChild(0) : nullptr;
        ParentZeroed(curveEffect, bike ? bike->Find("Effect/curvesmoke") : nullptr);
        // The effect stays on this layer for the race; Finish sets it to "Default" before the
        // effect goes back to the pool.
        EngineObjectExtension::SetLayerAll(*curveEffect->sceneObject, "Challenge");
    }
    SetPlayable();
}

// Starts the fragment at fragIndex, which must be within frags. Bindings, signal reactions and the
// stop listener are in place before Play, so nothing the timeline raises from its start is missed.
void Rider::SetPlayable() {
    currFrag = frags[static_cast<std::size_t>(fragIndex)];
    currDirector = currFrag->Director;
    auto* people = PeopleOf(*currFrag);
    transform().SetParent(people, false);

    const auto receiver = currDirector->sceneObject().GetComponent<engine::SignalReceiver>();
    // The position in this list decides the timeline slot. An absent object therefore stays as an
    // empty entry, so that the ones after it do not shift.
    bindingObjs = {AnimatorOf(people), AnimatorOf(&transform()),
                   curveEffect ? Handle<Object>(curveEffect->sceneObject) : Handle<Object>(), receiver};
    BindTimelineSlots(*currDirector, bindingObjs);
    if (receiver) {
        // The reactions are matched by index, so the receiver of each timeline has to list them in
        // this order: barrier start, barrier end, bend start, bend end.
        receiver->ChangeReactionAtIndex(0, [this] { BarrierStart(); });
        receiver->ChangeReactionAtIndex(1, [this] { BarrierEnd(); });
        receiver->ChangeReactionAtIndex(2, [this] { BendStart(); });
        receiver->ChangeReactionAtIndex(3, [this] { BendEnd(); });
    } else {
        engine::Log::Warning(Owner() + ": the timeline " + currDirector->name() + " has no signal receiver");
    }

    currDirector->stopped().AddListener(stoppedListener, [this](engine::TimelinePlayer*) { OnPlayStopped(); });
    currDirector->Play();
    // The rate belongs to the player, so the one reached in the last fragment has to be handed to
    // this one, if need be once its graph is valid.
    SetSpeed(true);
    FragStart();
}

void Rider::FragStart() {
    if (currFrag->Type == "Downhill") {
        // The addition is in force before the listeners are told, so they see the new attributes.
        // Barrier fragments add nothing here, since their additions come with the signals.
        AddOwnAddition(kDownhillAddition, AttributeType::Acceleration, currFrag->Value);
        DownhillAction.Invoke(true);
    } else if (currFrag->Type == "Bend") {
        AddOwnAddition(kBendAddition, AttributeType::Technique, currFrag->Value);
        CurveAction.Invoke(true);
    }
}

// Works on currFrag and therefore has to run before SetPlayable replaces it.
void Rider::FragEnd() {
    if (currFrag->Type == "Downhill") {
        RemoveAddition(kDownhillAddition);
        DownhillAction.Invoke(false);
    } else if (currFrag->Type == "Bend") {
        RemoveAddition(kBendAddition);
        CurveAction.Invoke(false);
        // Also clears the flag when the timeline ended without a bend end signal, so the next
        // fragment does not start as if inside a bend.
        isInBend = false;
    } else if (IsBarrier(currFrag->Type)) {
        isInBarrier = false;
    }
}

void Rider::OnPlayStopped() {
    // Detached from the finished player first, because SetPlayable attaches the same listener to
    // the next one.
    currDirector->stopped().RemoveListener(stoppedListener);
    // The whole duration is added, so ElapsedTime continues from the end of this fragment when the
    // next begins.
    passedTimelineTime += static_cast<float>(currDirector->duration());
    ++fragIndex;
    if (fragIndex >= static_cast<int>(frags.size())) return Finish();
    FragEnd();
    SetPlayable();
}

void Rider::Finish() {
    if (curveEffect && curveEffect->sceneObject) {
        EngineObjectExtension::SetLayerAll(*curveEffect->sceneObject, "Default");
        curveEffect->sceneObject->SetActive(false);
    }
    ReturnEffect(curveEffect);
    // Cleared before the callback, so that finish sees no race in progress: ElapsedTime gives 0
    // and ForceFinish does nothing.
    currDirector = {};
    RemoveBarrierEffect();
    if (finish) finish();
}

void Rider::ForceFinish() {
    if (!currDirector) return;
    // Without this, the timeline stopping later would call OnPlayStopped after the race has
    // already finished.
    currDirector->stopped().RemoveListener(stoppedListener);
    Finish();
}

// Does not move the timeline; it recomputes the rate and applies it with the current
// SpeedMultiplier, so the remaining fragments still play through.
void Rider::SkipToFinish() {
    if (currDirector) CalcPlaySpeed(true);
}

void Rider::Pause() {
    if (currDirector) currDirector->Pause();
}

void Rider::Resume() {
    if (currDirector) currDirector->Resume();
}

float Rider::ElapsedTime() const {
    // Counts timeline seconds, not clock seconds: after fragments of 4 s and 6 s, 1.5 s into the
    // third gives 11.5, however fast they were played.
    return currDirector ? passedTimelineTime + static_cast<float>(currDirector->time()) : 0.0f;
}

// ---- sections --------------------------------------------------------------------------------

void Rider::BendStart() {
    if (!currDirector) return;
    isInBend = true;
    // The loss shrinks as technique grows: with F = 10, technique 10 keeps half the speed and
    // technique 30 keeps three quarters. The fragment's own technique addition is already
    // included, as FragStart ran before the signal.
    speed *= technique / (technique + F);
    CalcPlaySpeed(true);
}

void Rider::BendEnd() { isInBend = false; }

// "None" is excluded by name, so it gives no bonus even for a fragment whose type is spelled the
// same.
bool Rider::GetsBarrierBonus() const { return BarrierType != "None" && currFrag && BarrierType == currFrag->Type; }

void Rider::BarrierStart() {
    if (!currDirector) return;
    isInBarrier = true;
    if (GetsBarrierBonus()) {
        // The rider's bonus and the fragment's value have separate names, so they add up instead
        // of replacing each other.
        AddOwnAddition(kPlayerBarrierAddition, AttributeType::Barrier, BarrierEffect);
        ShowBarrierEffect();
    }
    AddOwnAddition(kBarrierAddition, AttributeType::Barrier, currFrag->Value);
    // Applied once to speed, so removing the additions later does not give the speed back. A
    // fragment value of -0.3 with a bonus of 0.1 leaves 80% of the speed, unless ParamB is higher.
    speed *= engine::Mathf::Max(ParamB, 1.0f + barrierAddition);
    CalcPlaySpeed(true);
}

void Rider::BarrierEnd() {
    if (!currDirector) return;
    if (isInBarrier) {
        RemoveAddition(kPlayerBarrierAddition);
        RemoveAddition(kBarrierAddition);
        RemoveBarrierEffect();
    } else {
        // An end without a start before it still has to count as a barrier, so the start is run
        // here and its additions are taken off at once. The buff is then left to the flash
        // routine, which removes it after half a second.
        if (GetsBarrierBonus()) StartRoutine(FlashBarrierEffect());
        BarrierStart();
        RemoveAddition(kPlayerBarrierAddition);
        RemoveAddition(kBarrierAddition);
    }
    // Needed in both branches, since the BarrierStart call above sets the flag again.
    isInBarrier = false;
}

engine::Routine Rider::FlashBarrierEffect() {
    ShowBarrierEffect();
    co_await engine::WaitForSeconds{kBarrierFlashSeconds};
    RemoveBarrierEffect();
}

// ---- effects ---------------------------------------------------------------------------------

void Rider::ShowBarrierEffect() {
    // Allows one buff at a time, so BarrierStart and the flash routine can both ask for it without
    // spawning two.
    if (barrierEffect) return;
    barrierEffect = SpawnEffect(kBarrierBuff);
    if (!barrierEffect || !barrierEffect->sceneObject) return;
    barrierEffect->sceneObject->SetActive(true);
    ParentZeroed(barrierEffect, transform().Find("Root/Effect"));
}

void Rider::RemoveBarrierEffect() {
    if (!barrierEffect) return;
    if (barrierEffect->sceneObject) barrierEffect->sceneObject->SetActive(false);
    // Clears the member as well, which lets ShowBarrierEffect spawn a new one.
    ReturnEffect(barrierEffect);
}

std::shared_ptr<PooledSceneObject> Rider::SpawnEffect(const std::string& assetName) {
    return EffectPool::Spawn(loader.get(), assetName, Owner());
}

// Takes the caller's pointer by reference and empties it even when no pool is found, so a second
// return of the same effect does nothing.
void Rider::ReturnEffect(std::shared_ptr<PooledSceneObject>& effect) {
    if (!effect) return;
    if (const auto pool = EffectPool::Get(Owner())) pool->Unspawn(effect);
    effect = nullptr;
}

}  // namespace Ridgefell
