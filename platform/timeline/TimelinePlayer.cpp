/*
 * Plays a timeline by moving a clock and applying the outputs to the bound objects at the new
 * time. Enabled players register in a shared list, which AdvanceAll walks; Advance moves one
 * clock, applies the result and stops at the end. Signals and events run foreign code in the
 * middle of this, which may stop, restart, re-target or destroy the player. Handles and shared
 * pointers guard against destruction, and the play counter reveals that the play under way has
 * been replaced.
 */
#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/timeline/SignalReceiver.h"

namespace engine {

namespace {

std::vector<Handle<TimelinePlayer>>& RunningPlayers() {
    static std::vector<Handle<TimelinePlayer>> players;
    return players;
}

// The scene object behind a binding: the object itself, or the owner of a component or transform.
SceneObject* SceneObjectOf(const Handle<Object>& binding) {
    Object* object = binding.get();
    if (!object) return nullptr;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return sceneObject;
    if (auto* component = dynamic_cast<Component*>(object)) return &component->sceneObject();
    if (auto* transform = dynamic_cast<Transform*>(object)) return &transform->sceneObject();
    return nullptr;
}

// A binding that is itself a T wins; otherwise the T is looked up on the object behind the
// binding.
template <class T>
T* ComponentOf(const Handle<Object>& binding) {
    if (auto* component = dynamic_cast<T*>(binding.get())) return component;
    SceneObject* sceneObject = SceneObjectOf(binding);
    return sceneObject ? sceneObject->GetComponent<T>().get() : nullptr;
}

void SetActive(SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// The first clip containing the time decides and later overlapping ones are ignored. For a clip
// starting at 1 and lasting 4, time 2 gives progress 0.25, so a path from (0,0,0) to (0,-2,10)
// puts the object at (0,-0.5,2.5).
void ApplyAnimation(const TimelineOutput& output, const Handle<Object>& binding, double time) {
    auto* animator = ComponentOf<Animator>(binding);
    if (!animator) return;
    for (const auto& clip : output.clips) {
        if (!clip.Contains(time)) continue;
        const float progress = clip.duration > 0.0 ? static_cast<float>((time - clip.start) / clip.duration) : 0.0f;
        // Played just on a change of state, since calling this each frame would restart it.
        // Passing the progress lets a clip entered midway start at the matching point.
        if (!clip.state.empty() && animator->currentStateName() != clip.state) animator->Play(clip.state, 0, progress);
        if (clip.from && clip.to)
            animator->transform().SetLocalPosition(Vector3::LerpUnclamped(*clip.from, *clip.to, progress));
        return;
    }
}

}  // namespace

void TimelinePlayer::ReadEditorFields(const framework::SceneFields& fields) {
    std::shared_ptr<const framework::AssetDocument> document;
    fields.Read("asset", document);
    if (document) SetPlayableAsset(TimelineAsset::FromDocument(*document));
}

// Bindings belong to the asset's output indices, so a new asset empties them and they must be set
// afterwards; references are kept by name and survive. Setting the same asset again changes
// nothing, even during a play. Replacing a running asset ends its play without the stopped event.
void TimelinePlayer::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (asset == asset_) return;
    graphValid_ = false;
    paused_ = false;
    ++playCount_;
    asset_ = std::move(asset);
    bindings_.assign(asset_ ? asset_->outputs().size() : 0, Handle<Object>());
    time_ = 0.0;
}

void TimelinePlayer::SetGenericBinding(int outputIndex, Handle<Object> object) {
    if (outputIndex < 0 || outputIndex >= static_cast<int>(bindings_.size())) return;
    bindings_[static_cast<std::size_t>(outputIndex)] = std::move(object);
}

Handle<Object> TimelinePlayer::GetGenericBinding(int outputIndex) const {
    if (outputIndex < 0 || outputIndex >= static_cast<int>(bindings_.size())) return {};
    return bindings_[static_cast<std::size_t>(outputIndex)];
}

void TimelinePlayer::SetReferenceValue(const std::string& exposedName, Handle<Object> object) {
    references_[exposedName] = std::move(object);
}

Handle<Object> TimelinePlayer::GetReferenceValue(const std::string& exposedName) const {
    const auto found = references_.find(exposedName);
    return found == references_.end() ? Handle<Object>() : found->second;
}

// Restarts from 0 even when already running. The first frame is applied without signals, before
// the played handlers run, so they see the objects in their starting state.
void TimelinePlayer::Play() {
    if (!asset_) return;
    const auto keepAlive = shared_from_this();
    ++playCount_;
    graphValid_ = true;
    paused_ = false;
    speed_ = 1.0;
    time_ = 0.0;
    Apply(nullptr);
    played_.Invoke(this);
}

// Objects stay as last applied. The state is settled before the event, so a stopped handler may
// call Play again without having it undone here.
void TimelinePlayer::Stop() {
    if (!graphValid_) return;
    const auto keepAlive = shared_from_this();
    ++playCount_;
    graphValid_ = false;
    paused_ = false;
    time_ = 0.0;
    stopped_.Invoke(this);
}

void TimelinePlayer::Pause() {
    if (graphValid_) paused_ = true;
}

void TimelinePlayer::Resume() { paused_ = false; }

// Shows the current time without firing signals, and works without a running play too.
void TimelinePlayer::Evaluate() {
    if (asset_) Apply(nullptr);
}

// Lasts for the current play, as Play resets it to 1. At speed 2, a frame of 0.1 s moves the clock
// by 0.2 s.
void TimelinePlayer::SetRootSpeed(double speed) {
    if (graphValid_) speed_ = speed;
}

void TimelinePlayer::OnEnable() { RunningPlayers().push_back(Handle<TimelinePlayer>::From(this)); }

void TimelinePlayer::OnDisable() {
    std::erase_if(RunningPlayers(), [this](const Handle<TimelinePlayer>& player) { return player.get() == this; });
}

void TimelinePlayer::AdvanceAll(float deltaTime) {
    // Iterates over a copy, because handlers may enable or disable players and so alter the list.
    // Players enabled meanwhile wait for the next call; Advance skips those disabled.
    const std::vector<Handle<TimelinePlayer>> players = RunningPlayers();
    for (const auto& player : players)
        if (player) player->Advance(player->updateMode_ == TimelineUpdateMode::GameTime ? deltaTime : Time::unscaledDeltaTime());
}

void TimelinePlayer::Advance(float deltaTime) {
    if (!graphValid_ || paused_ || !isActiveAndEnabled()) return;
    const auto keepAlive = shared_from_this();  // a handler may destroy this player at once
    const double from = time_;
    const unsigned play = playCount_;
    // Clamped to the end, so the last step still applies the final time: 3.9 plus 0.2 in a
    // timeline of 4 gives 4.0.
    time_ = std::min(time_ + deltaTime * speed_, asset_->duration());
    Apply(&from);
    // A changed counter means a handler already stopped or restarted the player, and stopping here
    // would end the new play.
    if (play == playCount_ && time_ >= asset_->duration()) Stop();
}

// Signals fire only when `fireFrom` gives the time before the step; null applies the state alone.
void TimelinePlayer::Apply(const double* fireFrom) {
    const Handle<TimelinePlayer> self = Handle<TimelinePlayer>::From(this);
    // Holds the asset, since a signal handler may replace it while its outputs are being walked.
    const auto asset = asset_;
    const unsigned play = playCount_;
    const auto& outputs = asset->outputs();
    for (std::size_t index = 1; index < outputs.size() && index < bindings_.size(); ++index) {
        const auto& output = outputs[index];
        const auto& binding = bindings_[index];
        switch (output.kind) {
            case TimelineOutputKind::Marker: break;
            case TimelineOutputKind::Animation: ApplyAnimation(output, binding, time_); break;
            case TimelineOutputKind::Activation:
                SetActive(SceneObjectOf(binding),
                          std::any_of(output.clips.begin(), output.clips.end(),
                                      [&](const TimelineClip& clip) { return clip.Contains(time_); }));
                break;
            case TimelineOutputKind::Control:
                for (const auto& clip : output.clips)
                    SetActive(SceneObjectOf(GetReferenceValue(clip.source)), clip.Contains(time_));
                break;
            case TimelineOutputKind::Signal: {
                auto* receiver = ComponentOf<SignalReceiver>(binding);
                if (!fireFrom || !receiver || *fireFrom >= time_) break;
                for (const auto& emitter : output.emitters) {
                    // The window excludes its start and includes its end, so an emitter at 2.5
                    // fires in the step from 2.4 to 2.5 and not again in the next.
                    if (emitter.time <= *fireFrom || emitter.time > time_) continue;
                    receiver->OnNotify(emitter.signal);
                    // After a destroyed player or a new play, the bindings and time no longer
                    // belong to this walk.
                    if (!self || play != playCount_) return;
                }
                break;
            }
        }
    }
}

}  // namespace engine
