#pragma once
// The records a behaviour runs on: what the scripts give a start (BehaviorInfo), the editor's
// test data read in test mode (TestUpgradeData, TestBehaviorInfo) and the unused BehaviorConfig.
// Plain objects, main thread only; the scripts construct them and set every field.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace BehaviorLogic {

using SceneObjectRef = engine::Handle<engine::SceneObject>;

class TestUpgradeData {
public:
    int CurLevel = 0;
    int CurRankLevel = 0;
    int PlaceIndex = 0;
    float CircleTime = 0.0f;
    SceneObjectRef RankNode;
    SceneObjectRef UpgradeNode;
    SceneObjectRef PointsNode;
    std::vector<SceneObjectRef> IdlePoints;
    int UpgradeIndex = 0;
};

class BehaviorInfo {
public:
    std::string Category;
    int Serial = 0;
    std::string Subtype;
    int PlaceIndex = 0;
    // Index 0 is the actor of a root behaviour; a sub-behaviour gets one actor.
    std::vector<SceneObjectRef> Actors;
    std::vector<SceneObjectRef> IdlePoints;
    float ActorSpeed = 0.0f;
    bool TestMode = false;
    std::function<void(bool)> CustomAction;
    std::shared_ptr<BehaviorLogic::TestUpgradeData> TestUpgradeData = std::make_shared<BehaviorLogic::TestUpgradeData>();
};

class TestBehaviorInfo {
public:
    std::vector<SceneObjectRef> Actors;
    float ActorSpeed = 5.0f;
    std::shared_ptr<TestUpgradeData> UpgradeData = std::make_shared<TestUpgradeData>();
};

// Declared for the editor's tree list and not used.
class BehaviorConfig {
public:
    std::string Name;
    std::string Path;
};

}  // namespace BehaviorLogic
