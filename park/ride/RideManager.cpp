/*
 * Plays a ride as a chain of timeline fragments on one player. A start method stores the
 * callbacks, loads the fragments, seats the tourist, fills the seven binding slots and plays
 * fragment 0. When the player stops, OnStopped calls RideNext, which plays the next fragment and
 * prepares the fall controller for it, or ends the ride and reports droopType through finish.
 * During a fall FallController suppresses that stop and calls RideNext itself once the tourist is
 * back. Signals arrive by method name and are passed on to the stored callbacks.
 */
#include "park/ride/RideManager.h"

#include "park/ride/EffectPool.h"
#include "park/ride/TimelineSlots.h"
#include "park/ride/TouristAniamtor.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/timeline/SignalReceiver.h"
#include "startup/bridge/TSBridge.h"

namespace Ridgefell {

namespace {

using engine::Handle;
using engine::Object;
using engine::Transform;

constexpr const char* kTemplateType = "Prefab";

Handle<Transform> HandleOf(Transform* transform) {
    return transform ? Handle<Transform>::From(transform) : Handle<Transform>();
}

Transform* Child(const Handle<Transform>& node, std::string_view path) { return node ? node->Find(path) : nullptr; }

Transform* FirstChild(Transform* node) { return node && node->childCount() > 0 ? node->GetChild(0) : nullptr; }

void ParentZeroed(Transform& child, Transform* parent) {
    child.SetParent(parent, false);
    child.SetLocalPosition(engine::Vector3());
    child.SetLocalRotation(engine::Quaternion::identity);
}

Handle<Object> ObjectOf(const std::shared_ptr<PooledSceneObject>& effect) {
    return effect ? Handle<Object>(effect->sceneObject) : Handle<Object>();
}

void SetActive(const std::shared_ptr<PooledSceneObject>& effect, bool active) {
    if (effect && effect->sceneObject) effect->sceneObject->SetActive(active);
}

}  // namespace

RideManager::RideManager() {
    const std::pair<const char*, void (RideManager::*)()> reactions[] = {
        {"ShowRidingLevel", &RideManager::ShowRidingLevel},
        {"GainMoney", &RideManager::GainMoney},
        {"ShowResult", &RideManager::ShowResult},
        {"ShowClickCircle", &RideManager::ShowClickCircle},
        {"SlowDown", &RideManager::SlowDown},
        {"PauseSpeed", &RideManager::PauseSpeed},
        {"ResetPlaySpeed", &RideManager::ResetPlaySpeed},
        {"GuidePlay", &RideManager::GuidePlay},
        {"GuideBideStoreFall", &RideManager::GuideBideStoreFall},
        {"ShowWingsuitingEffect", &RideManager::ShowWingsuitingEffect},
        {"ShowWingsuitingline", &RideManager::ShowWingsuitingline},
        {"ShowParachute", &RideManager::ShowParachute},
    };
    // The init-capture copies the pointer because a structured binding cannot be captured directly
    // in a lambda before C++20.
    for (const auto& [name, member] : reactions) RegisterMethod(name, [this, member = member] { (this->*member)(); });
}

Handle<RideManager> RideManager::Of(const Handle<engine::SceneObject>& rideObject) {
    return rideObject ? rideObject->GetComponent<RideManager>() : Handle<RideManager>();
}

void RideManager::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("RagdollTemplate", RagdollTemplate);
    fields.Read("TimelinePaths", TimelinePaths);
}

void RideManager::Awake() {
    loader = framework::GetFrameworkComponent<framework::ResourceComponent>();
    Pool();
    fall = sceneObject().GetComponent<FallControl>();
    // One listener for every ride, outliving them: the rides of the old scene are gone by the time
    // the new scene has loaded.
    static const engine::ListenerId poolReset = engine::ListenerId::New();
    auto& loadedEvent = engine::SceneManager::sceneLoaded();
    // The shared id makes this a replacement: however many rides awake, one listener stays. It
    // captures nothing from the ride, so it can run after the ride is gone.
    loadedEvent.RemoveListener(poolReset);
    loadedEvent.AddListener(poolReset, [](const engine::SceneLoaded& loaded) {
        // An additive load keeps the old scene and its rides, so their effects must stay pooled.
        if (loaded.mode != engine::LoadSceneMode::Single) return;
        if (auto pools = framework::GetFrameworkComponent<framework::ObjectPoolComponent>())
            pools->DestroyObjectPool<PooledSceneObject>();
    });
}

std::shared_ptr<framework::ObjectPool<PooledSceneObject>> RideManager::Pool() const {
    return EffectPool::Get("RideManager " + name());
}

// ---- starts ----------------------------------------------------------------------------------

void RideManager::StartRide(Handle<engine::SceneObject> touristObject, float speed, TwoTextAction showRidingLevel_,
                            TextAction gainMoney_, FallInfoFunc getFallInfo_, TextAction showResult_,
                            FinishAction finish_) {
    // Stored before BeginRide, which can already ask getFallInfo for the first fragment, or call
    // finish if no fragment plays.
    showRidingLevel = std::move(showRidingLevel_);
    gainMoney = std::move(gainMoney_);
    getFallInfo = std::move(getFallInfo_);
    showResult = std::move(showResult_);
    finish = std::move(finish_);
    speedMultiplier = speed;
    // Cleared for the new ride, so SetShowClickCircle has to be called after StartRide.
    showClickCircle = nullptr;
    BeginRide(touristObject, false);
}

void RideManager::StartInitiativeRide(Handle<engine::SceneObject> touristObject, float speed, FinishAction finish_) {
    finish = std::move(finish_);
    speedMultiplier = speed;
    showResult = nullptr;
    gainMoney = nullptr;
    getFallInfo = nullptr;
    showRidingLevel = nullptr;
    BeginRide(touristObject, false);
    // The player exists only after BeginRide, and is gone again if no fragment could be played,
    // hence the test.
    if (playable) playable->SetTimeUpdateMode(engine::TimelineUpdateMode::UnscaledGameTime);
}

void RideManager::StartMotorcycle(Handle<engine::SceneObject> touristObject, float speed, FallInfoFunc getFallInfo_,
                                  FinishAction finish_) {
    finish = std::move(finish_);
    getFallInfo = std::move(getFallInfo_);
    speedMultiplier = speed;
    showResult = nullptr;
    showRidingLevel = nullptr;
    gainMoney = nullptr;
    BeginRide(touristObject, true);
}

// The order matters: the bike and the effects are found before Fill puts them in the slots, and
// the player starts after that, since PlayFragment binds the slots.
void RideManager::BeginRide(const Handle<engine::SceneObject>& touristObject, bool motorcycle) {
    if (!touristObject) {
        engine::Log::Error("RideManager " + name() + ": a ride needs a tourist");
        return;
    }
    isMotorcycle = motorcycle;
    LoadAssets();
    peopleNode = HandleOf(transform().Find("people"));
    tourist = HandleOf(&touristObject->transform());
    // A motorcycle already sits at the ride position; a bike is still where the tourist carries it
    // and is moved over further down.
    bike = HandleOf(FirstChild(Child(tourist, motorcycle ? "Root/BikeRidePos" : "Root/MountainBikeModel")));
    fork = HandleOf(Child(bike, "Fork_Allmountain"));
    if (fork) forkStart = fork->localRotation();

    curveEffect = SpawnAt("1/Other/Effect/curvesmoke", Child(bike, "Effect/curvesmoke"));
    jumpEffect = motorcycle ? nullptr : SpawnAt("1/Other/Effect/jumpsmoke", Child(bike, "Effect/jumpsmoke"));
    const Handle<Object> receiver = sceneObject().GetComponent<engine::SignalReceiver>();
    const Handle<Object> bikeAnimator = AnimatorOf(bike.get());
    // The position in the list decides what a track is bound to, and the two kinds of ride differ:
    // the signal receiver is slot 3 for a motorcycle and slot 2 for a bike, whose animator fills
    // slots 3 and 6.
    if (motorcycle)
        Fill({AnimatorOf(peopleNode.get()), AnimatorOf(tourist.get()), ObjectOf(curveEffect), receiver, {}, {}, {}});
    else
        Fill({AnimatorOf(peopleNode.get()), AnimatorOf(tourist.get()), receiver, bikeAnimator, ObjectOf(curveEffect),
              ObjectOf(jumpEffect), bikeAnimator});

    SeatTourist();
    if (bike && !motorcycle) ParentZeroed(*bike, Child(tourist, "Root/BikeRidePos"));
    bikeTrailEffect = SpawnAt("1/Other/Effect/biketrails01", Child(bike, "Effect/ston"));
    // The trail is in none of the binding slots, so it is switched on by hand.
    SetActive(bikeTrailEffect, true);

    AddPlayer();
    if (fall) fall->Init();
    fragIndex = 0;
    droopType = 0;
    // If fragment 0 cannot play, RideNext moves on to fragment 1 and sets up the fall controller
    // itself.
    if (assets.empty() || !PlayFragment()) return RideNext();
    SetFallController();
}

void RideManager::StartWingsuiting(Handle<engine::SceneObject> touristObject, float speed, FinishAction finish_) {
    finish = std::move(finish_);
    speedMultiplier = speed;
    showResult = nullptr;
    gainMoney = nullptr;
    getFallInfo = nullptr;
    showRidingLevel = nullptr;
    isMotorcycle = false;
    if (!touristObject) {
        engine::Log::Error("RideManager " + name() + ": a ride needs a tourist");
        return;
    }
    LoadAssets();
    peopleNode = HandleOf(transform().Find("people"));
    tourist = HandleOf(&touristObject->transform());
    // Without a bike RideNext ends this ride by its last branch, which returns the parachute.
    bike = {};
    fork = {};
    jumpEffect = wingsuitingEffect = curveEffect = bikeTrailEffect = nullptr;
    SeatTourist();
    // Spawned now because its animator must be in slot 3 before the first fragment is bound; it
    // stays inactive until ShowParachute.
    parachute = SpawnEffect(PARACHUTEPATH);
    if (parachute) {
        parachute->SetParentZeroPos(HandleOf(tourist->parent()));
        if (parachute->transform) parachute->transform->SetLocalScale(engine::Vector3());
        SetActive(parachute, false);
    }
    const Handle<Object> parachuteAnimator = parachute && parachute->transform ? AnimatorOf(parachute->transform.get())
                                                                               : Handle<Object>();
    Fill({AnimatorOf(peopleNode.get()), AnimatorOf(tourist.get()), sceneObject().GetComponent<engine::SignalReceiver>(),
          parachuteAnimator, {}, {}, {}});
    AddPlayer();
    fragIndex = 0;
    droopType = 0;
    if (assets.empty() || !PlayFragment()) RideNext();
}

void RideManager::LoadAssets() {
    assets.clear();
    for (const auto& path : TimelinePaths) {
        const auto document = loader ? loader->LoadAsset(path, engine::TimelineAsset::kAssetType) : nullptr;
        // A failed load keeps its place as null, so fragIndex still matches TimelinePaths: with
        // the second of three missing, the ride plays 0 and then 2.
        assets.push_back(document ? engine::TimelineAsset::FromDocument(*document) : nullptr);
    }
}

void RideManager::Fill(std::array<Handle<Object>, 7> slots) { bindingObjs = std::move(slots); }

// The tourist goes under "people" keeping its local values, with its grips closed.
void RideManager::SeatTourist() {
    tourist->SetParent(peopleNode.get(), false);
    touristAniamtor = tourist->sceneObject().GetComponent<TouristAniamtor>();
    if (touristAniamtor) touristAniamtor->SetOpenIk(false);
}

// The tourist leaves the track under "Tourists", keeping its world pose, with its grips open.
void RideManager::ReleaseTourist() {
    if (!tourist) return;
    tourist->SetParent(TouristParent(), true);
    if (touristAniamtor) touristAniamtor->SetOpenIk(true);
}

Transform* RideManager::TouristParent() {
    // Looked up on first use and kept; without such an object the tourist goes to the scene root.
    if (!touristParent)
        if (auto tourists = engine::SceneObject::Find("Tourists")) touristParent = HandleOf(&tourists->transform());
    return touristParent.get();
}

Handle<Object> RideManager::AnimatorOf(Transform* node) const {
    if (!node) return {};
    return node->sceneObject().GetComponent<engine::Animator>();
}

// ---- the player ------------------------------------------------------------------------------

void RideManager::AddPlayer() {
    playable = sceneObject().AddComponent<engine::TimelinePlayer>();
    // One id serves both events, so RemovePlayer and Leave can detach this ride without touching
    // other listeners.
    playable->played().AddListener(playerListeners, [this](engine::TimelinePlayer* player) { OnPlayed(player); });
    playable->stopped().AddListener(playerListeners, [this](engine::TimelinePlayer* player) { OnStopped(player); });
}

void RideManager::RemovePlayer() {
    if (!playable) return;
    // Detached before the player is destroyed, so a stop raised on the way does not run OnStopped
    // and RideNext again.
    playable->played().RemoveListener(playerListeners);
    playable->stopped().RemoveListener(playerListeners);
    engine::DestroyImmediate(playable);
    playable = {};
}

bool RideManager::PlayFragment() {
    // fragIndex must be in range here; the callers check that. False tells them to go on with
    // RideNext, so without a player the chain runs through to its end.
    if (!playable) return false;
    const auto& asset = assets[static_cast<std::size_t>(fragIndex)];
    if (!asset) {
        // A fragment whose timeline did not load is passed over, so the ride still ends.
        engine::Log::Error("RideManager " + name() + ": fragment " + std::to_string(fragIndex) + " has no timeline");
        return false;
    }
    playable->SetPlayableAsset(asset);
    // Another fragment brings other tracks, so the slots are bound anew after the asset is set and
    // before it plays.
    ApplyBindings(*playable);
    playable->Play();
    return true;
}

void RideManager::ApplyBindings(engine::TimelinePlayer& player) { BindTimelineSlots(player, bindingObjs); }

// Runs when a fragment starts, so a SlowDown or pause left over from the previous one does not
// last.
void RideManager::OnPlayed(engine::TimelinePlayer*) { SetSpeed(speedMultiplier); }

void RideManager::OnStopped(engine::TimelinePlayer*) {
    // The flag is false while FallController stops the player itself, and a ride that is being
    // switched off must not advance either.
    if (sceneObject().activeInHierarchy() && IsCheckPlayStopped) RideNext();
}

void RideManager::SetSpeed(double speed) {
    if (playable && playable->isGraphValid()) playable->SetRootSpeed(speed);
}

void RideManager::SetFallController() {
    auto info = getFallInfo ? getFallInfo(CurrentName()) : nullptr;
    // droopType describes the fragment just started, and its last value is what the end of the
    // ride passes to finish: types 1 and then 0 give finish(0).
    droopType = 0;
    if (!fall) {
        engine::Log::Warning("RideManager " + name() + ": the ride object has no fall controller");
        return;
    }
    if (!info) {
        fall->Disarm();
        return;
    }
    droopType = info->Type;
    fall->Arm({Handle<RideManager>::From(this), Handle<engine::SceneObject>::From(&tourist->sceneObject()),
               RagdollTemplate, peopleNode, bike, std::move(info), isMotorcycle});
}

// ---- chain -----------------------------------------------------------------------------------

void RideManager::RideNext() {
    // Reached from OnStopped, from a fragment that could not play and from FallController after a
    // recovery.
    ++fragIndex;
    if (fragIndex < static_cast<int>(assets.size())) {
        // A fall took the tourist off the people node; false puts it back with its local values,
        // not its world pose.
        if (tourist && tourist->parent() != peopleNode.get()) tourist->SetParent(peopleNode.get(), false);
        if (!PlayFragment()) return RideNext();
        SetFallController();
        return;
    }
    if (IsGuideFall) {
        // Cleared first so that the tutorial fall plays once; its end goes to OnFnish, not back
        // here.
        IsGuideFall = false;
        PlayGuideFall();
        return;
    }
    if (bike) {
        // A motorcycle stays where it sits; only a bike goes back to where the tourist carries it.
        if (!isMotorcycle) ParentZeroed(*bike, Child(tourist, "Root/MountainBikeModel"));
        ReleaseTourist();
        OnFnish(true);
        return;
    }
    ReturnEffect(parachute);
    ReleaseTourist();
    // The old player is gone before finish runs, since finish may start another ride, which adds
    // its own.
    RemovePlayer();
    if (finish) finish(droopType);
}

void RideManager::OnFnish(bool invokeFinish) {
    SetActive(bikeTrailEffect, false);
    ReturnEffect(bikeTrailEffect);
    ReturnEffect(curveEffect);
    ReturnEffect(jumpEffect);
    RemovePlayer();
    if (!invokeFinish) return;
    // Copied because finish can start a new ride and so overwrite droopType.
    const int type = droopType;
    if (finish) finish(type);
    // Another type leaves the ragdoll in place for the fallen tourist.
    if (type == 0 && fall) fall->DestroyRagdoll();
}

void RideManager::PlayGuideFall() {
    const auto document = loader ? loader->LoadAsset(GuideFallPath, kTemplateType) : nullptr;
    guideRide = document ? framework::SceneFile::Instantiate(*document) : Handle<engine::SceneObject>();
    guidePlayer = guideRide ? guideRide->GetComponent<engine::TimelinePlayer>() : Handle<engine::TimelinePlayer>();
    if (!guidePlayer) {
        engine::Log::Error("RideManager " + name() + ": the tutorial fall could not be made");
        if (guideRide) engine::Destroy(guideRide);
        OnFnish(true);
        return;
    }
    Transform* guidePeople = guideRide->transform().Find("people");
    // Slot 0 now drives the tutorial's own people node; the other slots keep the objects of the
    // ride.
    bindingObjs[0] = AnimatorOf(guidePeople);
    ApplyBindings(*guidePlayer);
    guidePlayer->stopped().AddListener(playerListeners, [this](engine::TimelinePlayer* player) { OnGuideStopped(player); });
    if (tourist) tourist->SetParent(guidePeople, true);
    if (bike) bike->sceneObject().SetActive(false);
    if (showRidingLevel) showRidingLevel("", "");
    guidePlayer->Play();
}

void RideManager::OnGuideStopped(engine::TimelinePlayer* player) {
    player->stopped().RemoveListener(playerListeners);
    // The tourist, and through it the bike, hangs under guideRide and would be destroyed with it,
    // so both leave first.
    if (bike) bike->SetParent(nullptr, true);
    if (tourist) tourist->SetParent(nullptr, true);
    engine::Destroy(guideRide);
    guideRide = {};
    guidePlayer = {};
    OnFnish(true);
}

// ---- effects ---------------------------------------------------------------------------------

std::shared_ptr<PooledSceneObject> RideManager::SpawnEffect(std::string effectName) {
    return EffectPool::Spawn(loader.get(), effectName, "RideManager " + name());
}

std::shared_ptr<PooledSceneObject> RideManager::SpawnAt(const std::string& effectName, Transform* parent) {
    auto effect = SpawnEffect(effectName);
    if (effect) effect->SetParentZeroPos(HandleOf(parent));
    return effect;
}

void RideManager::Unspawn(std::shared_ptr<PooledSceneObject> obj) {
    if (!obj) return;
    if (const auto pool = Pool()) pool->Unspawn(obj);
}

// Takes the member by reference and clears it, so returning the same effect twice does nothing the
// second time.
void RideManager::ReturnEffect(std::shared_ptr<PooledSceneObject>& effect) {
    Unspawn(effect);
    effect = nullptr;
}

void RideManager::ResetBike() {
    // The fragments may have turned the fork; this restores the rotation that BeginRide saw.
    if (fork) fork->SetLocalRotation(forkStart);
}

void RideManager::RescuedBigFallToRide(Handle<Transform> rescueBike) {
    // The start's effects go back to the pool first, and the slots that held them get the new ones.
    const Handle<Object> oldCurve = ObjectOf(curveEffect), oldJump = ObjectOf(jumpEffect);
    ReturnEffect(curveEffect);
    ReturnEffect(jumpEffect);
    SetActive(bikeTrailEffect, false);
    ReturnEffect(bikeTrailEffect);
    curveEffect = SpawnAt("1/Other/Effect/curvesmoke", Child(rescueBike, "Effect/curvesmoke"));
    jumpEffect = SpawnAt("1/Other/Effect/jumpsmoke", Child(rescueBike, "Effect/jumpsmoke"));
    bikeTrailEffect = SpawnAt("1/Other/Effect/biketrails01", Child(rescueBike, "Effect/ston"));
    SetActive(bikeTrailEffect, true);
    for (auto& slot : bindingObjs) {
        // The tests for a non-empty old handle matter: a motorcycle has no jump smoke and its
        // unused slots are empty, so a plain comparison would match them and fill them with the
        // new effect.
        if (oldCurve && slot == oldCurve) slot = ObjectOf(curveEffect);
        else if (oldJump && slot == oldJump) slot = ObjectOf(jumpEffect);
    }
    if (playable) ApplyBindings(*playable);
    if (fall) fall->RescuedBigFallToRide(rescueBike);
}

void RideManager::RescuedSmallFallToRide() {
    if (fall) fall->RescuedSamllFallToRide();
}

void RideManager::ShowWingsuitingEffect() { wingsuitingEffect = ShowOnTourist("1/Other/Effect/flysmoke"); }

void RideManager::ShowWingsuitingline() { wingsuitingline = ShowOnTourist("2/Other/Effect/Wingsuitingline"); }

std::shared_ptr<PooledSceneObject> RideManager::ShowOnTourist(const std::string& effectName) {
    Transform* anchor = Child(tourist, "Root/Effect");
    // An active effect under an inactive node would not be seen.
    if (anchor) anchor->sceneObject().SetActive(true);
    auto effect = SpawnAt(effectName, anchor);
    SetActive(effect, true);
    // SetParentZeroPos resets position and rotation but not the scale.
    if (effect && effect->transform) effect->transform->SetLocalScale(engine::Vector3::one);
    return effect;
}

void RideManager::ShowParachute() {
    ReturnEffect(wingsuitingEffect);
    ReturnEffect(wingsuitingline);
    if (Transform* backpack = Child(tourist, WINGPATH))
        for (int index = 0; index < backpack->childCount(); ++index) backpack->GetChild(index)->sceneObject().SetActive(false);
    SetActive(parachute, true);
}

// ---- callbacks and signals -------------------------------------------------------------------

void RideManager::Leave() {
    // Detaching the listeners and dropping the callbacks cuts the scripts off: a player that stops
    // later neither advances the ride nor reports.
    if (playable) {
        playable->played().RemoveListener(playerListeners);
        playable->stopped().RemoveListener(playerListeners);
    }
    showRidingLevel = nullptr;
    gainMoney = nullptr;
    getFallInfo = nullptr;
    finish = nullptr;
    showResult = nullptr;
}

void RideManager::SetShowClickCircle(TextAction callback) { showClickCircle = std::move(callback); }
void RideManager::SetFinish(FinishAction callback) { finish = std::move(callback); }

// Empty once the ride has run past its last fragment, and for a fragment whose timeline did not
// load.
std::string RideManager::CurrentName() const {
    if (fragIndex < 0 || fragIndex >= static_cast<int>(assets.size())) return {};
    const auto& asset = assets[static_cast<std::size_t>(fragIndex)];
    return asset ? asset->name() : std::string();
}

// Needs fall information with a type above 0; after Disarm, or with Type 0, the fragment counts as
// a normal one.
bool RideManager::IsFallingFragment() const {
    const auto info = fall ? fall->CurrentInfo() : nullptr;
    return info && info->Type > 0;
}

void RideManager::ShowRidingLevel() {
    if (!showRidingLevel || fragIndex >= static_cast<int>(assets.size())) return;
    // With fragments A and B the callback gets A and B during the first, then B and an empty
    // string during the last.
    const std::size_t next = static_cast<std::size_t>(fragIndex) + 1;
    showRidingLevel(CurrentName(), next < assets.size() && assets[next] ? assets[next]->name() : std::string());
}

void RideManager::GainMoney() {
    if (!IsFallingFragment() && gainMoney) gainMoney(CurrentName());
}

void RideManager::ShowResult() {
    // A falling fragment shows the bad circle and skips the result callback, just as GainMoney
    // skips the money.
    if (IsFallingFragment()) TSBridge::Circle(BehaviorLogic::CircleType::Bad, tourist, 1.0f, false);
    else if (showResult) showResult(CurrentName());
}

void RideManager::ShowClickCircle() {
    if (showClickCircle) showClickCircle(CurrentName());
}

void RideManager::SlowDown() {
    // Works only while a click circle callback is set: at a multiplier of 1.5 the speed drops to
    // 0.6 until ResetPlaySpeed.
    if (showClickCircle) SetSpeed(speedMultiplier * 0.4);
}

void RideManager::PauseSpeed() { SetSpeed(0.0); }
void RideManager::ResetPlaySpeed() { SetSpeed(speedMultiplier); }

void RideManager::GuidePlay() {
    // A fixed speed, independent of speedMultiplier; it also resumes the player that
    // GuideBideStoreFall set to 0.
    if (guidePlayer) guidePlayer->SetRootSpeed(2.0);
}

void RideManager::GuideBideStoreFall() {
    if (guideAction) guideAction();
    // Speed 0 holds the timeline without stopping it, so OnGuideStopped does not run yet.
    if (guidePlayer) guidePlayer->SetRootSpeed(0.0);
}

double RideManager::GetCurrentTime() const {
    // The result is the time left, not the time passed: 4 s into a 10 s fragment, with fragments
    // of 8 s and 5 s to come, gives 6 + 8 + 5 = 19. These are timeline seconds; speedMultiplier is
    // not applied.
    double remaining = playable ? playable->duration() - playable->time() : 0.0;
    for (std::size_t index = static_cast<std::size_t>(fragIndex) + 1; index < assets.size(); ++index)
        if (assets[index]) remaining += assets[index]->duration();
    return remaining;
}

}  // namespace Ridgefell
