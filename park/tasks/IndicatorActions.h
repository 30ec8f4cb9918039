#pragma once
// The tasks that have the scripts show something over an object for a while: an indicator
// circle (switched off again when the behaviour is reverted while it shows) and an emotion.
// Both answer Running until their time, counted down in scaled frame time, drops below 0.
// Main thread only.

#include "park/behavior/BTActionBase.h"
#include "park/tasks/ActorActions.h"
#include "platform/behavior/SharedVariable.h"
#include "startup/bridge/CircleType.h"

namespace BehaviorLogic {

enum class EmotionType { Laugh = 0, Insipid = 1, Anger = 2 };

class CircleAction : public BTActionBase {
public:
    CircleType Type = CircleType::Circle;
    SharedObject Follow;
    engine::Shared<float> Duration;
    engine::Shared<bool> isImmediately;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    float timer_ = 0.0f;
    engine::Handle<engine::SceneObject> circle_;
};

class EmotionAction : public BTActionBase {
public:
    SharedObject Follow;
    engine::Shared<float> Duration;
    EmotionType Emotion = EmotionType::Laugh;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    float timer_ = 0.0f;
};

}  // namespace BehaviorLogic
