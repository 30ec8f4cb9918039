#pragma once
// The tasks that make and place objects: an instance of a template (destroyed again by a revert
// when asked), an instance of a random template under a parent, a random turn of an object about
// one axis and a random offset in a sphere, box or disc. A missing template ends the behaviour
// by force; RandomRotate answers Failure when its target is gone. Main thread only; templates
// are scene-object assets (SceneFile::Instantiate).

#include <memory>
#include <string>
#include <vector>

#include "park/behavior/BTActionBase.h"
#include "park/tasks/ActorActions.h"
#include "platform/behavior/SharedVariable.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace BehaviorLogic {

using Template = std::shared_ptr<const framework::AssetDocument>;

enum class EAxis { X = 0, Y = 1, Z = 2 };

class CreateObjectAction : public BTActionBase {
public:
    BehaviorLogic::Template Template;
    SharedObject storedValue;
    engine::Shared<bool> Revertible{true};

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// Named Rename when that is not empty, else after the template.
class RandomCreateAction : public BTActionBase {
public:
    std::vector<BehaviorLogic::Template> Templates;
    SharedObject parent;
    engine::Shared<std::string> Rename;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

// The target is targetObject's object when the tree gives that field, else the task's own
// object. A given target that is empty or destroyed is not replaced by the task's own object:
// the update step answers Failure with the warning "Transform is null".
class RandomRotate : public BTActionBase {
public:
    SharedObject targetObject;
    EAxis Axis = EAxis::X;
    engine::Shared<float> MinAngle;
    engine::Shared<float> MaxAngle;
    engine::Space relativeTo = engine::Space::Self;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Handle<engine::Transform> cachedTransform_;
    engine::Handle<engine::SceneObject> cachedObject_;
    bool targetGiven_ = false;
};

}  // namespace BehaviorLogic

// storeValue = a random offset: in a sphere of `radius`, in a box of `range` turned by
// `rotation`, or in a disc of `radius` in the x-y plane turned by `rotation`.
class GetRandomPosition : public engine::ActionTask {
public:
    enum class Type { Sphere = 0, Box = 1, Circl = 2 };

    GetRandomPosition::Type type = Type::Sphere;
    engine::Shared<float> radius;
    engine::Shared<engine::Vector3> range;
    engine::Shared<engine::Quaternion> rotation;
    engine::Shared<engine::Vector3> storeValue;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};
