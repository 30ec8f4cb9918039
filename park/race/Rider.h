#pragma once
// A racing tourist of the challenge race (player and computer riders alike). A race is a chain
// of track fragments, one timeline per stretch: the rider rides under each fragment's "people"
// object while the timeline plays at the rate that the rider's speed model sets. The rider
// accelerates up to its maximum speed on downhills and barriers, loses speed at bend starts by
// its technique, and gets a speed factor at barriers; named attribute additions raise or lower
// its attributes. The rider reports only its finish; it decides no result.
//
// A race runs exactly while CurrDirector() is set: from StartRace to its finish (the last
// timeline stopping, or ForceFinish). Attributes and additions outlive a race; Clear empties the
// additions. The scripts drive every public member; the strike skills pause and resume a rider.
// The curve smoke and barrier effects come from the park's effect pool. Main thread only; the
// rider lives with its scene object and lets go of the current timeline when destroyed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "park/race/AttributeAddition.h"
#include "park/race/TrackFrag.h"
#include "park/ride/PooledSceneObject.h"
#include "park/ride/TimelineSlots.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class Rider : public engine::Component, public framework::EditorFields {
public:
    using FinishAction = std::function<void()>;

    // Tuning shared by every rider, set by the scripts.
    static inline float ParamA = 0.0f;  // lower bound of the max-speed factor
    static inline float ParamB = 0.0f;  // lower bound of the barrier speed factor
    static inline float ParamC = 0.0f;  // lower bound of the speed factor
    static inline float ParamD = 0.0f;  // upper bound of the play rate
    static inline float ParamE = 0.0f;  // lower bound of the play rate (wins over ParamD)
    static inline float StandardSpeed = 1.0f;    // the speed that plays a timeline at rate 1
    static inline float SpeedMultiplier = 1.0f;  // global factor on every rider's timeline rate

    Rider() = default;
    // Editor fields: "IsAi", "RagdollTemplate" ({"$asset": ...}), "BaseMaxSpeed",
    // "BaseAcceleration", "BaseTechnique", "BarrierType", "BarrierEffect", "F".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Raised with true when a downhill (bend) stretch starts and with false when it ends.
    engine::Event<bool> DownhillAction;
    engine::Event<bool> CurveAction;
    bool IsAi = false;  // only the scripts read it
    framework::Asset RagdollTemplate;  // only the scripts read it
    float BaseMaxSpeed = 0.0f;
    float BaseAcceleration = 0.0f;
    float BaseTechnique = 0.0f;
    // The barrier kind ("Jump", "Ladder" or "Slalom") that gives this rider its bonus; "None" for none.
    std::string BarrierType = "None";
    float BarrierEffect = 0.0f;  // the bonus addition at barriers of that kind
    float F = 0.0f;              // the bend constant: a bend start keeps technique / (technique + F) of the speed

    // Starts the race on the fragments; `finish` is called at its end. An empty list, or a
    // fragment without a timeline player, is logged and starts nothing.
    void StartRace(std::vector<std::shared_ptr<TrackFrag>> trackFrags, FinishAction finish);
    // Ends the race at once without stopping the timeline. Nothing without a race.
    void ForceFinish();
    // Applies the current play rate again (after the tuning values changed). Nothing without a race.
    void SkipToFinish();
    void Pause();
    void Resume();

    // A value that is not a number is logged and refused. An addition whose name is in the
    // list replaces the old one at its place (logged); either way the attributes are recomputed.
    void AddAddition(std::shared_ptr<AttributeAddition> addition);
    // Removes the first addition of that name and recomputes; an unknown name changes nothing.
    void RemoveAddition(const std::string& additionName);
    // Applies the play rate to the current timeline; with `ensure`, as soon as its graph is valid.
    void SetSpeed(bool ensure);
    // Removes the listeners of both events and every addition, without recomputing.
    void Clear();

    float MaxSpeed() const { return maxSpeed; }
    float Acceleration() const { return acceleration; }
    float Technique() const { return technique; }
    // The play rate (before the global multiplier), not the model speed.
    float Speed() const { return playSpeed; }
    engine::Handle<engine::TimelinePlayer> CurrDirector() const { return currDirector; }
    // Seconds since the race start on the timelines' clocks; 0 without a race.
    float ElapsedTime() const;
    // The additions in the order added.
    const std::vector<std::shared_ptr<AttributeAddition>>& Additions() const { return additions; }

    // Timeline signal reactions, installed at reactions 0 to 3 of each fragment's receiver.
    void BarrierStart();
    void BarrierEnd();
    void BendStart();
    void BendEnd();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CalcAttribute();
    void CalcPlaySpeed(bool ensure);
    void Accelerate();
    void SetPlayable();
    void FragStart();
    void FragEnd();
    void OnPlayStopped();
    void Finish();
    void ShowBarrierEffect();
    void RemoveBarrierEffect();
    void AddOwnAddition(const char* name, AttributeType type, float value);
    bool GetsBarrierBonus() const;
    std::shared_ptr<PooledSceneObject> SpawnEffect(const std::string& assetName);
    void ReturnEffect(std::shared_ptr<PooledSceneObject>& effect);
    engine::Routine ApplyWhenValid();
    engine::Routine FlashBarrierEffect();
    std::string Owner() const;

    float maxSpeed = 0.0f;
    float acceleration = 0.0f;
    float technique = 0.0f;
    float barrierAddition = 0.0f;
    float speedAddition = 0.0f;
    std::vector<std::shared_ptr<AttributeAddition>> additions;
    std::vector<std::shared_ptr<TrackFrag>> frags;
    engine::Handle<framework::ResourceComponent> loader;
    std::shared_ptr<PooledSceneObject> curveEffect;
    std::shared_ptr<PooledSceneObject> barrierEffect;
    TimelineSlotObjects bindingObjs;
    int fragIndex = 0;
    float speed = 0.0f;
    float finalSpeed = 0.0f;
    float playSpeed = 0.0f;
    std::shared_ptr<TrackFrag> currFrag;
    engine::Handle<engine::TimelinePlayer> currDirector;
    FinishAction finish;
    float passedTimelineTime = 0.0f;
    bool isInBend = false;
    bool isInBarrier = false;
    engine::ListenerId stoppedListener = engine::ListenerId::New();
};

}  // namespace Ridgefell
