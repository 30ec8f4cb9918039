/*
 * Drives a state machine of named states, with their clock, entry callbacks, timed events and
 * conditional transitions, and poses a few bones. Enabled animators sit in one shared list that
 * the frame stages walk, first for Sample and then for ApplyIk. Sample advances the state and puts
 * the bones back to their recorded pose; ApplyIk then pulls the hands from there towards their
 * goals. The sampling has to come first, because without the reset each pull would start from the
 * result of the last one.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/FrameStages.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace engine {

namespace {

// In the order of HumanBodyBones, because Awake casts an index of this array to the enum. The
// names are also the keys looked up in the bones record.
constexpr std::array<const char*, 8> kBoneNames = {"Hips",         "Spine",         "Chest",    "Head",
                                                   "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand"};

// Holds handles rather than pointers, so an entry whose animator is gone tests false instead of
// dangling.
std::vector<Handle<Animator>>& RunningAnimators() {
    static std::vector<Handle<Animator>> animators;
    return animators;
}

std::size_t IndexOf(AvatarIKGoal goal) { return static_cast<std::size_t>(goal); }
std::size_t IndexOf(HumanBodyBones bone) { return static_cast<std::size_t>(bone); }

}  // namespace

// Compares hashes, not text, so two names with the same hash count as equal.
bool AnimatorStateInfo::IsName(const std::string& name) const { return Animator::StringToHash(name) == shortNameHash; }

Animator::Animator() = default;

// Bytes are taken as unsigned, so text outside ASCII hashes alike whether char is signed or not.
// The upper half of the range turns negative: "a" hashes to 3826002220 and returns -468965076.
int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a: stable across runs and builds
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

// States, clips and transitions take effect here, while bone paths are only stored until Awake
// looks them up.
void Animator::ReadEditorFields(const framework::SceneFields& fields) {
    nlohmann::json states, clips, transitions, bones;
    fields.Read("states", states);
    fields.Read("clips", clips);
    fields.Read("transitions", transitions);
    fields.Read("bones", bones);
    SetRuntimeAnimatorController(AnimatorController::FromJson(states, clips, transitions, "Animator " + name()));
    // A path that is not a string throws out of the loop: pairs stored before it stay, and the
    // rest are not read.
    try {
        if (bones.is_object())
            for (const auto& [bone, path] : bones.items()) bonePaths_[bone] = path.get<std::string>();
    } catch (const std::exception& error) {
        Log::Warning("Animator " + name() + ": bones could not be read: " + error.what());
    }
}

// The states go first, since SetStates clears the list that SetClip then fills with lengths and
// events. This also drops behaviours added earlier, so AddStateBehaviour has to follow this call.
// A null controller leaves no states and no transitions; parameter values are untouched.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    SetStates(controller_ ? controller_->states : std::vector<std::string>());
    transitions_.clear();
    if (!controller_) return;
    for (const auto& clip : controller_->clips) SetClip(clip.state, clip.length, clip.events);
    transitions_ = controller_->transitions;
}

// Paths are searched from this object's transform. The pose a bone has at this moment becomes the
// one each later sample restores.
void Animator::Awake() {
    for (std::size_t index = 0; index < kBoneNames.size(); ++index) {
        const auto path = bonePaths_.find(kBoneNames[index]);
        if (path == bonePaths_.end()) continue;
        if (Transform* bone = transform().Find(path->second)) SetBone(static_cast<HumanBodyBones>(index), bone);
        else Log::Warning("Animator " + name() + ": bone " + path->second + " could not be found");
    }
}

void Animator::OnEnable() { RunningAnimators().push_back(Handle<Animator>::From(this)); }

void Animator::OnDisable() {
    std::erase_if(RunningAnimators(), [this](const Handle<Animator>& animator) { return animator.get() == this; });
}

// Makes the first state current without running entry behaviours. The length of 1 stands until
// SetClip gives another.
void Animator::SetStates(std::vector<std::string> states) {
    states_.clear();
    for (auto& state : states) states_.push_back({state, StringToHash(state), 1.0f, {}, {}});
    current_ = states_.empty() ? std::string() : states_.front().name;
    normalizedTime_ = 0.0f;
}

// The pointer goes into the states_ vector, so adding or replacing states may invalidate it.
Animator::State* Animator::FindState(const std::string& stateName) {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](const State& state) { return state.name == stateName; });
    return found == states_.end() ? nullptr : &*found;
}

const Animator::State* Animator::FindState(const std::string& stateName) const {
    return const_cast<Animator*>(this)->FindState(stateName);
}

bool Animator::HasState(const std::string& stateName) const { return FindState(stateName) != nullptr; }

// Adds the state when it is missing, so a clip may name one that the state list does not have.
void Animator::SetClip(const std::string& stateName, float length, std::vector<AnimationEvent> events) {
    State* state = FindState(stateName);
    if (!state) {
        states_.push_back({stateName, StringToHash(stateName), 1.0f, {}, {}});
        state = &states_.back();
        if (current_.empty()) current_ = stateName;
    }
    // Sample divides by the length, so zero, negative and NaN lengths become 1.
    state->length = length > 0.0f ? length : 1.0f;
    state->events = std::move(events);
}

// Gives one clip per state, named after the state; a state that never got a clip is listed with
// length 1.
std::vector<AnimationClip> Animator::animationClips() const {
    std::vector<AnimationClip> clips;
    for (const auto& state : states_) clips.push_back({state.name, state.length});
    return clips;
}

void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

void Animator::AddStateBehaviour(const std::string& stateName, StateEnter onEnter) {
    if (State* state = FindState(stateName)) state->behaviours.push_back(std::move(onEnter));
    else Log::Warning("Animator " + name() + ": state " + stateName + " could not be found");
}

// Playing the state that is already current restarts it and runs its entry behaviours again.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::Warning("Animator " + name() + ": layer " + std::to_string(layer) + " does not exist");
        return;
    }
    State* state = FindState(stateName);
    if (!state) {
        Log::Warning("Animator " + name() + ": state " + stateName + " could not be found");
        return;
    }
    // Cleared before entering, so the entry behaviours no longer see an earlier cross-fade as
    // running.
    transitionLeft_ = 0.0f;
    Enter(*state, normalizedTime);
}

// An unknown hash is passed on as text, so the other overload's warning shows the number.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const auto found =
        std::find_if(states_.begin(), states_.end(), [&](const State& state) { return state.hash == stateNameHash; });
    Play(found == states_.end() ? std::to_string(stateNameHash) : found->name, layer, normalizedTime);
}

// The state switches at once and only a countdown starts; no poses are blended here.
void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedDuration, int layer) {
    Play(stateName, layer, 0.0f);
    // The check skips the countdown when Play refused the request or an entry behaviour moved on
    // to another state.
    if (current_ == stateName && layer == 0) transitionLeft_ = std::max(fixedDuration, 0.0f);
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && transitionLeft_ > 0.0f; }

// The new state and time are set before the callbacks, which may therefore query the animator or
// play another state.
void Animator::Enter(State& state, float normalizedTime) {
    current_ = state.name;
    normalizedTime_ = normalizedTime;
    // Copied because a callback may change the states, which would destroy the list being walked.
    const auto behaviours = state.behaviours;
    for (const auto& onEnter : behaviours) onEnter(*this);
}

// Another layer or an empty animator gives a default info. The time is not wrapped, so it passes 1
// once the state has run longer than its length.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const State* state = layer == 0 ? FindState(current_) : nullptr;
    if (!state) return {};
    return {state->hash, normalizedTime_, state->length};
}

// Looks up without inserting: an unset parameter reads as 0 and stays unset, which matters to
// ConditionHolds when it tests for an integer.
float Animator::GetFloat(const std::string& parameter) const {
    const auto found = floats_.find(parameter);
    return found == floats_.end() ? 0.0f : found->second;
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = ints_.find(parameter);
    return found == ints_.end() ? 0 : found->second;
}

bool Animator::GetBool(const std::string& parameter) const {
    const auto found = bools_.find(parameter);
    return found != bools_.end() && found->second;
}

// An unset parameter counts as false or 0, so "ifnot" holds for it, and so does "less" with
// threshold 0.5. An unknown mode never holds.
bool Animator::ConditionHolds(const Transition& transition) const {
    const std::string& mode = transition.mode;
    if (mode == "if") return GetBool(transition.parameter);
    if (mode == "ifnot") return !GetBool(transition.parameter);
    // An integer parameter wins over a float of the same name.
    const bool isInt = ints_.contains(transition.parameter);
    const float value = isInt ? static_cast<float>(GetInteger(transition.parameter)) : GetFloat(transition.parameter);
    if (mode == "greater") return value > transition.threshold;
    if (mode == "less") return value < transition.threshold;
    return mode == "equals" && value == transition.threshold;
}

// Records the current local pose as the one to restore. Null clears the bone but leaves the
// recorded pose readable.
void Animator::SetBone(HumanBodyBones bone, Transform* transform) {
    Bone& slot = bones_[IndexOf(bone)];
    slot.transform = transform ? Handle<Transform>::From(transform) : Handle<Transform>();
    if (transform) {
        slot.localPosition = transform->localPosition();
        slot.localRotation = transform->localRotation();
    }
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const { return bones_[IndexOf(bone)].transform.get(); }

Vector3 Animator::GetBoneLocalPosition(HumanBodyBones bone) const { return bones_[IndexOf(bone)].localPosition; }

void Animator::ResampleBone(HumanBodyBones bone) {
    const Bone& slot = bones_[IndexOf(bone)];
    if (!slot.transform) return;
    slot.transform->SetLocalPosition(slot.localPosition);
    slot.transform->SetLocalRotation(slot.localRotation);
}

void Animator::Sample(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    // An event may destroy this animator, so the handle is tested before any member is used again.
    const Handle<Animator> self = Handle<Animator>::From(this);
    transitionLeft_ = std::max(transitionLeft_ - deltaTime, 0.0f);
    if (const State* state = FindState(current_)) {
        const float from = normalizedTime_;
        // With length 4 and speed 2, a step of 0.5 seconds adds 0.5 * 2 / 4 = 0.25.
        normalizedTime_ += deltaTime * speed_ / state->length;
        // A copy, since an event method may replace the states while their events are being
        // walked.
        const State current = *state;
        CallEvents(current, from, normalizedTime_);
        if (!self) return;
    }
    // Tests against the state that is current after the events. The first match in list order
    // wins, and at most one transition is taken per sample, even if its target does not exist.
    for (const auto& transition : transitions_) {
        if (transition.from != current_ || !ConditionHolds(transition)) continue;
        if (State* target = FindState(transition.to)) Enter(*target, 0.0f);
        break;
    }
    // Undoes the hand movement of the previous IK pass.
    for (std::size_t index = 0; index < bones_.size(); ++index) ResampleBone(static_cast<HumanBodyBones>(index));
}

// Event times are fractions of the state's length. The start is excluded and the end included, so
// steps from 0.2 to 0.5 and from 0.5 to 0.8 call an event at 0.5 once, in the first.
void Animator::CallEvents(const State& state, float from, float to) {
    for (const auto& event : state.events) {
        if (event.time <= from || event.time > to) continue;
        bool called = false;
        // The first component that has the method answers; the others are not asked.
        for (const auto& component : sceneObject().GetComponents<Component>())
            if (const auto* method = component->FindMethod(event.function)) {
                (*method)();
                called = true;
                break;
            }
        if (!called) Log::Warning("Animator " + name() + ": no component answers event " + event.function);
    }
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) { goals_[IndexOf(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { goals_[IndexOf(goal)].rotation = rotation; }
// Limited to 0..1, so the blend in ApplyIk stays between the hand and its goal.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[IndexOf(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[IndexOf(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return goals_[IndexOf(goal)].position; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[IndexOf(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[IndexOf(goal)].rotationWeight; }

void Animator::ApplyIk() {
    if (!isActiveAndEnabled()) return;
    // The listeners run first, so goals and weights they set count in this same pass.
    ikPass_.Invoke(0);
    // Just the two hand goals move a bone.
    constexpr std::array<std::pair<AvatarIKGoal, HumanBodyBones>, 2> hands = {
        std::pair{AvatarIKGoal::LeftHand, HumanBodyBones::LeftHand},
        std::pair{AvatarIKGoal::RightHand, HumanBodyBones::RightHand}};
    for (const auto& [goal, bone] : hands) {
        Transform* hand = GetBoneTransform(bone);
        const Goal& target = goals_[IndexOf(goal)];
        if (!hand) continue;
        // Moves the hand alone, without bending the arm: at weight 0.25, a hand at x = 0 with its
        // goal at x = 4 goes to x = 1.
        if (target.positionWeight > 0.0f)
            hand->SetPosition(Vector3::Lerp(hand->position(), target.position, target.positionWeight));
        if (target.rotationWeight > 0.0f)
            hand->SetRotation(Quaternion::Slerp(hand->rotation(), target.rotation, target.rotationWeight));
    }
    // Weights last for one pass, so a hand is released unless its weight is set again before the
    // next one.
    for (auto& goal : goals_) goal.positionWeight = goal.rotationWeight = 0.0f;
}

// Walks a copy, because events and behaviours may enable or disable animators and so change the
// shared list. One enabled meanwhile waits for the next pass.
void Animator::SampleAll(float deltaTime) {
    const std::vector<Handle<Animator>> animators = RunningAnimators();
    for (const auto& animator : animators)
        if (animator) animator->Sample(deltaTime);
}

// Copies the list for the same reason, as IK listeners run inside the loop.
void Animator::RunIkPasses() {
    const std::vector<Handle<Animator>> animators = RunningAnimators();
    for (const auto& animator : animators)
        if (animator) animator->ApplyIk();
}

void RegisterAnimationSceneTypes() {
    framework::SceneTypeRegistry::Register<Animator>();
    FrameStages::Set(FrameStage::Animators, &Animator::SampleAll);
    // The lambda only drops the frame time, which the IK pass does not need.
    FrameStages::Set(FrameStage::AnimatorIK, [](float) { Animator::RunIkPasses(); });
}

}  // namespace engine
