#pragma once
// The ride player of one ride attraction: plays one tourist's ride down the attraction as a
// chain of timeline assets (one per track fragment, TimelinePaths), binds the tourist, the bike
// and the ride effects to each timeline's outputs by position, applies the ride speed, turns
// the current fragment's signals (ShowRidingLevel, GainMoney, ShowResult, ShowClickCircle,
// SlowDown; called by name through the ride object's SignalReceiver) into calls of the
// scripts' callbacks with the fragment's asset name, arms falls on the FallControl beside it
// and offers the rescue entry points. Variants: the initiative ride (unscaled time), the
// wingsuit jump (no bike; a parachute), the motorcycle ride (the vehicle already sits under the
// tourist), and the tutorial fall at a chain end.
//
// The ride object carries RideManager, a FallControl, a SignalReceiver and a child "people"
// with an Animator. The ride adds a TimelinePlayer at each start and destroys it at the end.
// Effects come from the park's one single-spawn pool of PooledSceneObject, which lives until
// the active scene changes. Callbacks that are not set are skipped; speed changes are skipped
// while the player's graph is not valid. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "park/ride/FallControl.h"
#include "park/ride/FallInfo.h"
#include "park/ride/PooledSceneObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/objectpool/ObjectPool.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class TouristAniamtor;

class RideManager : public engine::Component, public framework::EditorFields {
public:
    using TextAction = std::function<void(const std::string&)>;
    using TwoTextAction = std::function<void(std::string, std::string)>;
    using FallInfoFunc = std::function<std::shared_ptr<FallInfo>(std::string)>;
    using FinishAction = std::function<void(int)>;

    static constexpr const char* WINGPATH = "Root/Model/Tourist/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/Backpack";
    static constexpr const char* PARACHUTEPATH = "2/Other/Props/S2_Wingsuiting_parachute";
    // The tutorial fall's scene-object asset.
    static constexpr const char* GuideFallPath =
        "Assets/_Project_Assets/Animation/1/MountainRideTimeline/Track104u2fail.prefab";

    RideManager();
    // Editor fields: "RagdollTemplate" ({"$asset": ...}), "TimelinePaths".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Template of the ragdoll copy made for a fragment with a fall.
    framework::Asset RagdollTemplate;
    // When false, a stopped timeline does not advance the chain.
    bool IsCheckPlayStopped = true;
    // When true, the chain end plays the tutorial fall; cleared at every chain end.
    bool IsGuideFall = false;
    // Full asset paths ("Assets/...") of the fragment timelines in ride order.
    std::vector<std::string> TimelinePaths;
    // The fall controller of the same scene object.
    engine::Handle<FallControl> fall;
    // End of the ride or of a fall, with the fall type.
    FinishAction finish;
    // Tutorial step hook.
    std::function<void()> guideAction;

    void StartRide(engine::Handle<engine::SceneObject> tourist, float speed, TwoTextAction showRidingLevel,
                   TextAction gainMoney, FallInfoFunc getFallInfo, TextAction showResult, FinishAction finish);
    void StartInitiativeRide(engine::Handle<engine::SceneObject> tourist, float speed, FinishAction finish);
    void StartWingsuiting(engine::Handle<engine::SceneObject> tourist, float speed, FinishAction finish);
    void StartMotorcycle(engine::Handle<engine::SceneObject> tourist, float speed, FallInfoFunc getFallInfo,
                         FinishAction finish);

    void Leave();
    void SetShowClickCircle(TextAction showClickCircle);
    void SetFinish(FinishAction finish);

    // An effect from the pool, lent until Unspawn; made from its template on first use.
    std::shared_ptr<PooledSceneObject> SpawnEffect(std::string name);
    void Unspawn(std::shared_ptr<PooledSceneObject> obj);
    void ResetBike();
    void RideNext();
    void OnFnish(bool invokeFinish);
    void RescuedBigFallToRide(engine::Handle<engine::Transform> bike);
    void RescuedSmallFallToRide();
    void ShowWingsuitingEffect();
    void ShowWingsuitingline();
    void ShowParachute();

    // Timeline signal reactions.
    void ShowRidingLevel();
    void GainMoney();
    void ShowResult();
    void ShowClickCircle();
    void SlowDown();

    void PauseSpeed();
    void ResetPlaySpeed();
    void GuidePlay();
    void GuideBideStoreFall();
    // Remaining ride time: the current player's duration minus its time, plus every later fragment's duration.
    double GetCurrentTime() const;
    int FragIndex() const { return fragIndex; }

    // The ride of a ride object; empty when it has none.
    static engine::Handle<RideManager> Of(const engine::Handle<engine::SceneObject>& rideObject);
    // The riding tourist's root, the ride's bike or motorcycle, the current fragment's fall type.
    engine::Handle<engine::Transform> Tourist() const { return tourist; }
    engine::Handle<engine::Transform> Bike() const { return bike; }
    int DroopType() const { return droopType; }

protected:
    void Awake() override;

private:
    // The park's effect pool, made on first use after each change of the active scene.
    std::shared_ptr<framework::ObjectPool<PooledSceneObject>> Pool() const;
    void LoadAssets();
    void BeginRide(const engine::Handle<engine::SceneObject>& touristObject, bool motorcycle);
    void Fill(std::array<engine::Handle<engine::Object>, 7> slots);
    std::shared_ptr<PooledSceneObject> SpawnAt(const std::string& name, engine::Transform* parent);
    void ReturnEffect(std::shared_ptr<PooledSceneObject>& effect);
    // The effect, active at scale 1, under the tourist's (activated) "Root/Effect".
    std::shared_ptr<PooledSceneObject> ShowOnTourist(const std::string& effectName);
    void AddPlayer();
    void RemovePlayer();
    // Plays the current fragment; false when its timeline did not load (the fragment is passed over).
    bool PlayFragment();
    void ApplyBindings(engine::TimelinePlayer& player);
    void SetFallController();
    void OnPlayed(engine::TimelinePlayer* player);
    void OnStopped(engine::TimelinePlayer* player);
    void PlayGuideFall();
    void OnGuideStopped(engine::TimelinePlayer* player);
    void SetSpeed(double speed);
    void SeatTourist();
    void ReleaseTourist();
    std::string CurrentName() const;
    bool IsFallingFragment() const;
    engine::Transform* TouristParent();
    engine::Handle<engine::Object> AnimatorOf(engine::Transform* node) const;

    engine::Handle<framework::ResourceComponent> loader;
    engine::Handle<engine::TimelinePlayer> playable;
    engine::Handle<engine::Transform> tourist;
    engine::Handle<engine::Transform> bike;
    engine::Handle<engine::Transform> peopleNode;
    std::array<engine::Handle<engine::Object>, 7> bindingObjs;
    std::vector<std::shared_ptr<const engine::TimelineAsset>> assets;
    int fragIndex = 0;
    TwoTextAction showRidingLevel;
    TextAction gainMoney;
    FallInfoFunc getFallInfo;
    TextAction showClickCircle;
    TextAction showResult;
    float speedMultiplier = 1.0f;
    int droopType = 0;
    engine::Handle<TouristAniamtor> touristAniamtor;
    std::shared_ptr<PooledSceneObject> bikeTrailEffect, curveEffect, jumpEffect;
    std::shared_ptr<PooledSceneObject> wingsuitingEffect, wingsuitingline, parachute;
    bool isMotorcycle = false;
    engine::Handle<engine::Transform> touristParent;
    engine::Handle<engine::Transform> fork;
    engine::Quaternion forkStart;
    engine::Handle<engine::SceneObject> guideRide;
    engine::Handle<engine::TimelinePlayer> guidePlayer;
    engine::ListenerId playerListeners = engine::ListenerId::New();
};

}  // namespace Ridgefell
