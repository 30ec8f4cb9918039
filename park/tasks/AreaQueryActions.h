#pragma once
// The tasks that copy facts of the behaviour's area into shared variables: indicator times,
// global times, levels, the place, sub and upgrade indices, the actor's sex and the wash
// capacity. The area is the information's Category and Serial; in test mode the values come
// from its TestUpgradeData instead of the scripts. All succeed in the frame they start.
// Main thread only; the scripts are called synchronously from the start step.

#include <string>

#include "park/behavior/BTActionBase.h"
#include "platform/behavior/SharedVariable.h"

// Result and isImmediately from the area value "CircleTime".
class GetCircleTimeAction : public BehaviorLogic::BTActionBase {
public:
    engine::Shared<float> Result;
    engine::Shared<bool> isImmediately;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    // The area value asked of the scripts outside test mode.
    virtual const char* ValueName() const { return "CircleTime"; }
};

namespace BehaviorLogic {

// The same with the area value "RankCircleTime" (and the same test value).
class GetRankCircleTimeAction : public ::GetCircleTimeAction {
protected:
    const char* ValueName() const override { return "RankCircleTime"; }
};

class GetGlobalTimeAction : public BTActionBase {
public:
    std::string globalName;
    engine::Shared<float> Duration;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Level only for a given (test mode) or non-empty Subtype; RankLevle always.
class GetLevelAction : public BTActionBase {
public:
    engine::Shared<std::string> Subtype;
    engine::Shared<int> Level;
    engine::Shared<int> RankLevle;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;

private:
    bool hasSubtype_ = false;
};

class GetPlaceIndexAction : public BTActionBase {
public:
    engine::Shared<int> PlaceIndex;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Actor 0's ActorInfo.Sex; 0 (logged) without an actor or its ActorInfo.
class GetSexAction : public BTActionBase {
public:
    engine::Shared<int> Sex;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

class GetSubIndexAction : public BTActionBase {
public:
    engine::Shared<int> SubIndex;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// 0 when the tree gives no Subtype.
class GetUpgradeIndexAction : public BTActionBase {
public:
    engine::Shared<std::string> Subtype;
    engine::Shared<int> Index;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;

private:
    bool hasSubtype_ = false;
};

class GetWashCapacityAction : public BTActionBase {
public:
    engine::Shared<int> Capacity;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

}  // namespace BehaviorLogic
