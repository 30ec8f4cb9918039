#pragma once
// A scene object's animator, headless (no skinning): states on layer 0, of which one is current,
// each with its clip's length and animation events; float, int and bool parameters with simple
// condition transitions; state behaviours entered with their state; the humanoid bones by name;
// and an IK pass with goals for the hands and feet.
//
// Frame: in the engine's animator stage (FrameStages.h) each running animator advances its
// state's time by the frame time × speed, calls the animation events it passed, follows the
// first transition whose condition holds, and re-samples its bones: every humanoid bone gets
// its animated local pose (the pose it had when the animator awoke) back, so changes made to
// bones after animation last one frame. In the IK stage the IK listeners run, then the bones of
// the weighted goals are moved onto them. Main thread; lives with its scene object.
//
// Editor fields: "states" (names; the first is current when the animator is created), "clips"
// ([{"state", "length", "events": [{"time": normalised, "function": method name}]}]),
// "transitions" (AnimatorController.h gives the shape of these three), "bones" ({"LeftHand": "path/below/the/animator", ...}); a transition's "mode" is "if", "ifnot",
// "greater", "less" or "equals".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

enum class HumanBodyBones { Hips, Spine, Chest, Head, LeftLowerArm, RightLowerArm, LeftHand, RightHand };
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

class AnimatorController;

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool IsName(const std::string& name) const;
};

class Animator : public Component, public framework::EditorFields {
public:
    struct AnimationEvent {
        float time = 0.0f;  // normalised
        std::string function;
    };
    struct Transition {
        std::string from, to, parameter, mode;
        float threshold = 0.0f;
    };
    // Runs when its state is entered (by Play, a cross-fade or a transition).
    using StateEnter = std::function<void(Animator&)>;

    Animator();
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The state's name hash, as Play and the state information use it.
    static int StringToHash(const std::string& name);

    // Makes the state current at `normalizedTime`. An unknown state, or a layer other than 0, is
    // logged as a warning and changes nothing.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = 0, float normalizedTime = 0.0f);
    // Switches to the state at once; `IsInTransition` holds for `fixedDuration` seconds.
    void CrossFadeInFixedTime(const std::string& stateName, float fixedDuration, int layer = 0);
    bool IsInTransition(int layer) const;

    // The current state of layer 0; empty when the animator has no states.
    const std::string& currentStateName() const { return current_; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(const std::string& stateName) const;
    void SetStates(std::vector<std::string> states);
    // The controller's clips, one per state, with their lengths.
    std::vector<AnimationClip> animationClips() const;
    void SetClip(const std::string& stateName, float length, std::vector<AnimationEvent> events);
    void AddTransition(Transition transition);
    void AddStateBehaviour(const std::string& stateName, StateEnter onEnter);
    // Replaces the states, clips and transitions with the controller's (null: none); the first
    // state becomes current at its start. State behaviours go with the states they belonged to.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // The bone's transform; null when the animator has no such bone.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBone(HumanBodyBones bone, Transform* transform);
    // The bone's animated local position and rotation (what re-sampling writes).
    Vector3 GetBoneLocalPosition(HumanBodyBones bone) const;
    // Puts the bone back on its animated local pose now.
    void ResampleBone(HumanBodyBones bone);

    // IK goals, set by the IK listeners for the pass that runs them; weights clamp to [0, 1] and
    // return to 0 after each pass.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    // Listeners of the IK pass get the layer index (0), e.g. a component's OnAnimatorIK.
    Event<int>& ikPass() { return ikPass_; }

    // The animator and IK stages over every running animator. Called by the frame driver.
    static void SampleAll(float deltaTime);
    static void RunIkPasses();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        int hash = 0;
        float length = 1.0f;
        std::vector<AnimationEvent> events;
        std::vector<StateEnter> behaviours;
    };
    struct Bone {
        Handle<Transform> transform;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    State* FindState(const std::string& name);
    const State* FindState(const std::string& name) const;
    void Enter(State& state, float normalizedTime);
    void Sample(float deltaTime);
    void CallEvents(const State& state, float from, float to);
    bool ConditionHolds(const Transition& transition) const;
    void ApplyIk();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<State> states_;
    std::string current_;
    float normalizedTime_ = 0.0f;
    float transitionLeft_ = 0.0f;
    float speed_ = 1.0f;
    std::vector<Transition> transitions_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, std::string> bonePaths_;
    std::array<Bone, 8> bones_{};
    std::array<Goal, 4> goals_{};
    Event<int> ikPass_;
};

void RegisterAnimationSceneTypes();

}  // namespace engine
