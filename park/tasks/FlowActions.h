#pragma once
// The tasks that hand work on to other parts of the park and end a behaviour: finishing the
// behaviour, holding places in the slot registry, riding the area's ride (Running until its
// finish callback), playing a random timeline on an object, and an integer lookup table.
// Main thread only; callbacks of the ride arrive from the frame stages and only set a flag.

#include <map>
#include <memory>
#include <vector>

#include "park/behavior/BTActionBase.h"
#include "park/tasks/ActorActions.h"
#include "platform/behavior/SharedVariable.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace BehaviorLogic {

enum class EPlaceType { Place = 0, Remove = 1, Get = 2 };

// Behavior.Finish(true, false): reverts a root, reports unforced, stops the tree.
class FinishAction : public BTActionBase {
protected:
    void OnStart() override;
};

class PlaceholderAction : public BTActionBase {
public:
    EPlaceType Type = EPlaceType::Place;
    engine::Shared<std::string> Key;
    SharedObject Actor;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

}  // namespace BehaviorLogic

// Starts the area's ride (or, for "Wingsuiting", the wingsuit jump) for actor 0 with the
// finish callback alone, and answers Running until that callback came.
class RideAction : public BehaviorLogic::BTActionBase {
protected:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    // Shared with the ride's callback, which may outlive the task.
    std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
};

// Plays a random one of TimelineAssets on Owner (the task's own object when empty), every
// output bound to Owner; Success at once.
class TimeLineAction : public engine::ActionTask {
public:
    BehaviorLogic::SharedObject Owner;
    std::vector<std::shared_ptr<const framework::AssetDocument>> TimelineAssets;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// ouput = the value paired with input's value (Success), Failure for an unknown key. Empty keys
// stand for 0, 1, 2...; the first pairing of a key wins; keys beyond the values are left out.
class IntDictionary : public engine::ActionTask {
public:
    std::vector<engine::Shared<int>> keys;
    std::vector<engine::Shared<int>> values;
    engine::Shared<int> input;
    engine::Shared<int> ouput;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    std::map<int, int> map_;
};
