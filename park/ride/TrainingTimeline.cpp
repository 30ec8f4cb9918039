/*
 * Takes a tourist through a chain of timelines, driven by the stop event of a single
 * TimelinePlayer. StartTraining collects the actors, fills the binding slots, adds the player and
 * plays index 0. Each stop leads to RideNext, which raises fragIndex and plays the next asset or,
 * past the end, puts bike and tourist back and calls OnFnish. Leave breaks that loop by removing
 * the listeners. The effect pool is addressed by a key built from the object's name, so the name
 * must not change between SpawnEffect and OnFnish.
 */
#include "park/ride/TrainingTimeline.h"

#include "park/ride/EffectPool.h"
#include "park/ride/TouristAniamtor.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

namespace {

using engine::Handle;
using engine::Transform;

// An empty node and a path that is not found both give an empty handle, so callers can pass the
// result on without testing each step.
Handle<Transform> Below(const Handle<Transform>& node, std::string_view path) {
    return Handle<Transform>::From(node ? node->Find(path) : nullptr);
}

Handle<engine::Object> AnimatorOf(const Handle<Transform>& node) {
    return node ? Handle<engine::Object>(node->sceneObject().GetComponent<engine::Animator>()) : Handle<engine::Object>();
}

// Under `parent` at its origin, unturned.
void SeatAtOrigin(const Handle<Transform>& child, const Handle<Transform>& parent) {
    // Only position and rotation are reset below; local scale is not written.
    if (!child) return;
    child->SetParent(parent.get(), false);
    child->SetLocalPosition(engine::Vector3());
    child->SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace

void TrainingTimeline::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("TimelinePaths", TimelinePaths); }

void TrainingTimeline::Awake() {
    loader = framework::GetFrameworkComponent<framework::ResourceComponent>();
    EffectPool::Get("TrainingTimeline " + name());
}

std::shared_ptr<PooledSceneObject> TrainingTimeline::SpawnEffect(std::string effectName) {
    return EffectPool::Spawn(loader.get(), effectName, "TrainingTimeline " + name());
}

void TrainingTimeline::LoadAssets() {
    assets.clear();
    for (const auto& path : TimelinePaths) {
        const auto document = loader ? loader->LoadAsset(path, engine::TimelineAsset::kAssetType) : nullptr;
        const auto asset = document ? engine::TimelineAsset::FromDocument(*document) : nullptr;
        // A failed load is still pushed as null, which keeps the indices of assets equal to those
        // of TimelinePaths. With the second of three paths failing, the list is {a, null, c}:
        // after index 0 stops, RideNext finds index 1 unplayable and goes straight on to 2.
        if (!asset) engine::Log::Error(path + " + 加载失败");
        assets.push_back(asset);
    }
}

void TrainingTimeline::StartTraining(Handle<Transform> touristRoot, float speed, std::function<void()> finish_) {
    if (!touristRoot) {
        engine::Log::Error("TrainingTimeline " + name() + ": a training run needs a tourist");
        return;
    }
    finish = std::move(finish_);
    tourist = touristRoot;
    speedMultiplier = speed;
    LoadAssets();
    peopleNode = Below(Handle<Transform>::From(&transform()), "people");
    // The bike has to be looked up before SeatAtOrigin moves it to "Root/BikeRidePos" further
    // down; after that it is no longer under this node.
    const Transform* bikeHolder = tourist->Find("Root/MountainBikeModel");
    bike = Handle<Transform>::From(bikeHolder && bikeHolder->childCount() > 0 ? bikeHolder->GetChild(0) : nullptr);
    curveEffect = SpawnEffect("1/Other/Effect/curvesmoke");
    if (curveEffect) curveEffect->SetParentZeroPos(Below(bike, "Effect/curvesmoke"));
    // Filled only after bike and curveEffect are settled. A missing object leaves an empty handle
    // in its slot, so the others keep their positions.
    bindingObjs = {AnimatorOf(peopleNode), AnimatorOf(tourist), AnimatorOf(bike),
                   bike ? Handle<engine::Object>::From(&bike->sceneObject()) : Handle<engine::Object>(),
                   curveEffect ? Handle<engine::Object>(curveEffect->sceneObject) : Handle<engine::Object>()};

    // False keeps the tourist's local placement, which from now on counts relative to "people".
    // RideNext passes true on the way back to keep the world placement instead.
    tourist->SetParent(peopleNode.get(), false);
    touristAniamtor = tourist->sceneObject().GetComponent<TouristAniamtor>();
    // With the grips closed, OnAnimatorIK sets no hand goals during the run. RideNext opens them
    // again at the end.
    if (touristAniamtor) touristAniamtor->SetOpenIk(false);
    SeatAtOrigin(bike, Below(tourist, "Root/BikeRidePos"));

    playable = sceneObject().AddComponent<engine::TimelinePlayer>();
    // The speed is set on each played event, not once, so every timeline of the chain gets it.
    playable->played().AddListener(playerListeners, [this](engine::TimelinePlayer*) {
        if (playable && playable->isGraphValid()) playable->SetRootSpeed(speedMultiplier);
    });
    playable->stopped().AddListener(playerListeners, [this](engine::TimelinePlayer*) {
        // A stop that arrives while the object is inactive is dropped, and fragIndex stays where
        // it is.
        if (sceneObject().activeInHierarchy()) RideNext();
    });
    fragIndex = 0;
    // Without a playable first asset the run moves on at once. If none can be played, `finish` is
    // called before StartTraining returns.
    if (assets.empty() || !PlayCurrent()) RideNext();
}

bool TrainingTimeline::PlayCurrent() {
    // The index is not checked here: StartTraining tests for an empty list and RideNext tests the
    // upper bound before calling.
    const auto& asset = assets[static_cast<std::size_t>(fragIndex)];
    if (!asset || !playable) return false;
    playable->SetPlayableAsset(asset);
    // Binding comes after the asset is set and before Play, because the slots are matched to the
    // outputs of the asset the player now holds.
    BindTimelineSlots(*playable, bindingObjs);
    playable->Play();
    return true;
}

void TrainingTimeline::RideNext() {
    ++fragIndex;
    if (fragIndex < static_cast<int>(assets.size())) {
        // Each unplayable asset goes one call deeper. fragIndex rises every time, so the recursion
        // ends at the size of the list.
        if (!PlayCurrent()) RideNext();
        return;
    }
    // Returns the bike to the node where StartTraining looks for it, so that a later run can find
    // it again.
    SeatAtOrigin(bike, Below(tourist, "Root/MountainBikeModel"));
    // Looked up once and kept. If "Tourists" is not found, the handle stays empty and the search
    // is repeated at the end of the next run.
    if (!touristParent)
        if (auto tourists = engine::SceneObject::Find("Tourists")) touristParent = Handle<Transform>::From(&tourists->transform());
    if (tourist) tourist->SetParent(touristParent.get(), true);
    if (touristAniamtor) touristAniamtor->SetOpenIk(true);
    OnFnish(true);
}

void TrainingTimeline::RemoveHandlers() {
    if (!playable) return;
    playable->played().RemoveListener(playerListeners);
    playable->stopped().RemoveListener(playerListeners);
}

void TrainingTimeline::OnFnish(bool invokeFinish) {
    // The listeners go before the player is destroyed; a stop raised during the destruction would
    // otherwise enter RideNext again.
    RemoveHandlers();
    if (curveEffect) {
        if (const auto pool = EffectPool::Get("TrainingTimeline " + name())) pool->Unspawn(curveEffect);
        curveEffect = nullptr;
    }
    if (playable) engine::DestroyImmediate(playable);
    playable = {};
    if (invokeFinish && finish) finish();
}

// The player and the curve effect stay held after this call; OnFnish is what releases them.
void TrainingTimeline::Leave() {
    RemoveHandlers();
    finish = nullptr;
}

}  // namespace Ridgefell
