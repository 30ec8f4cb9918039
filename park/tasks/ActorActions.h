#pragma once
// The tasks that find and change parts of an actor: the actor itself, a named node of its
// model, its bike or wheelchair, its equipment and clothes (through the scripts' custom
// action), the tourist IK switch and an object's name. Only GetBikeAction reports Failure;
// every other lookup that finds nothing is logged and leaves its output as it was.
// Main thread only.

#include <string>

#include "park/behavior/BTActionBase.h"
#include "park/behavior/ObjectParam.h"
#include "platform/behavior/SharedVariable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace BehaviorLogic {

using SharedObject = engine::Shared<engine::Handle<engine::SceneObject>>;

enum class ChildType { Bike = 0, WheelChair = 1 };

class GetActorAction : public BTActionBase {
public:
    ObjectParam Param;
    SharedObject Actor;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Root = the first entry of Actor's ActorNodeComponent whose Key matches.
class GetActorNodeAction : public BTActionBase {
public:
    SharedObject Actor;
    engine::Shared<std::string> Key;
    SharedObject Root;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Bike = the first child of actor 0's bike (or wheelchair) model node.
class GetBikeAction : public BTActionBase {
public:
    ChildType type = ChildType::Bike;
    SharedObject Bike;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Handle<engine::Transform> player_;
};

// Calls the information's custom action with Equip, when set.
class ClothesAction : public BTActionBase {
public:
    bool Equip = false;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Calls the information's custom action with false, when set.
class EquipmentInstall : public BTActionBase {
protected:
    void OnStart() override;
};

// Hides actor 0's helmet (the first child of its node), armour and knee pads.
class UnEquipAction : public BTActionBase {
public:
    std::string HelmentPath =
        "Root/Model/Tourist/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
        "mixamorig:Head/helmet";
    std::string ArmorPath = "Root/Model/Tourist/armor";
    std::string KneepadPath = "Root/Model/Tourist/kneepad";

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Switches the IK of Actor's TouristAniamtor, when it has one.
class TouristIkAction : public BTActionBase {
public:
    SharedObject Actor;
    bool isOpenIk = false;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

}  // namespace BehaviorLogic

// name = the name of target's object (left as it was without a target).
class GetName : public engine::ActionTask {
public:
    BehaviorLogic::SharedObject target;
    engine::Shared<std::string> name;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};
