/*
 * Creates objects from templates, turns an object by a random angle and draws random offsets. The
 * creating tasks and the offset task finish their work in OnStart, whereas the rotation only
 * resolves its target there and turns it in OnUpdate. Created objects and offsets reach other
 * tasks through shared values, and a revertible instance is also recorded with the behaviour.
 */
#include "park/tasks/ObjectActions.h"

#include "park/behavior/Snapshots.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/framework/scenefile/SceneFile.h"

namespace BehaviorLogic {

void CreateObjectAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Template", Template);
    fields.Read("storedValue", storedValue);
    fields.Read("Revertible", Revertible);
}

void CreateObjectAction::OnStart() {
    if (!Template) {
        engine::Log::Error("不能创建空物体");
        // The return must follow, because the code below dereferences Template.
        ForceFinish();
        return;
    }
    const auto instance = framework::SceneFile::Instantiate(*Template);
    // The result is stored before it is checked, so a failed instantiation replaces the earlier
    // value too.
    storedValue.SetValue(instance);
    if (!instance || !Revertible.Value()) return;
    if (const auto behavior = Behavior()) behavior->Record(instance, std::make_shared<DestroySnapshot>(instance));
}

void RandomCreateAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Templates", Templates);
    fields.Read("parent", parent);
    fields.Read("Rename", Rename);
}

void RandomCreateAction::OnStart() {
    // An empty list creates nothing, and the random index below needs at least one entry.
    if (Templates.empty()) return;
    const auto& chosen = Templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Templates.size())))];
    const auto under = parent.Value();
    // An empty parent passes a null transform, so the instance is made without one.
    const auto instance = framework::SceneFile::Instantiate(*chosen, under ? &under->transform() : nullptr);
    if (instance && !Rename.Value().empty()) instance->SetName(Rename.Value());
}

void RandomRotate::ReadFields(const engine::TaskFields& fields) {
    // Remembered while the fields are at hand, because an absent field and a given but empty
    // object both read as an empty handle later.
    targetGiven_ = fields.Has("targetObject");
    fields.Read("targetObject", targetObject);
    fields.ReadEnum("Axis", Axis, {"X", "Y", "Z"});
    fields.Read("MinAngle", MinAngle);
    fields.Read("MaxAngle", MaxAngle);
    fields.ReadEnum("relativeTo", relativeTo, {"World", "Self"});
}

void RandomRotate::OnStart() {
    const auto target = targetGiven_ ? targetObject.Value() : engine::Handle<engine::SceneObject>::From(&sceneObject());
    // The same live object keeps its cached transform. An empty target must not return here: it
    // goes on to clear the cache, so that OnUpdate fails and does not turn the previous object.
    if (target && target == cachedObject_) return;
    cachedObject_ = target;
    cachedTransform_ = target ? engine::Handle<engine::Transform>::From(&target->transform())
                              : engine::Handle<engine::Transform>{};
}

engine::TaskStatus RandomRotate::OnUpdate() {
    if (!cachedTransform_) {
        engine::Log::Warning("Transform is null");
        return engine::TaskStatus::Failure;
    }
    // The order follows EAxis, whose value is the index: X right, Y up, Z forward.
    static const engine::Vector3 kAxes[] = {engine::Vector3::right, engine::Vector3::up, engine::Vector3::forward};
    const auto axis = static_cast<std::size_t>(Axis);
    if (axis >= std::size(kAxes)) return engine::TaskStatus::Failure;
    // The angle is drawn anew on each update that gets this far.
    cachedTransform_->Rotate(kAxes[axis], engine::Random::Range(MinAngle.Value(), MaxAngle.Value()), relativeTo);
    return engine::TaskStatus::Success;
}

}  // namespace BehaviorLogic

void GetRandomPosition::ReadFields(const engine::TaskFields& fields) {
    fields.ReadEnum("type", type, {"Sphere", "Box", "Circl"});
    fields.Read("radius", radius);
    fields.Read("range", range);
    fields.Read("rotation", rotation);
    fields.Read("storeValue", storeValue);
}

void GetRandomPosition::OnStart() {
    using engine::Random;
    using engine::Vector3;
    const auto& turn = rotation.Value();
    switch (type) {
        case Type::Sphere:
            // A random direction times a random length from 0 to radius. With an even draw of the
            // length, half the points fall within half the radius, so they crowd towards the
            // centre. The rotation is not used for this shape.
            storeValue.SetValue(Random::onUnitSphere() * Random::Range(0.0f, radius.Value()));
            break;
        case Type::Box: {
            const auto& size = range.Value();
            // Half the size to either side of the centre: a range of (4, 2, 6) gives a in -2..2, b
            // in -1..1 and c in -3..3, each then measured along its turned axis.
            const float a = Random::Range(-size.x / 2, size.x / 2);
            const float b = Random::Range(-size.y / 2, size.y / 2);
            const float c = Random::Range(-size.z / 2, size.z / 2);
            storeValue.SetValue((turn * Vector3::right) * a + (turn * Vector3::up) * b + (turn * Vector3::forward) * c);
            break;
        }
        case Type::Circl: {
            // Two random factors multiply: a point 0.5 from the centre and a drawn length of 4 end
            // up 2 away. The result never lies beyond radius.
            const auto point = Random::insideUnitCircle() * Random::Range(0.0f, radius.Value());
            storeValue.SetValue(turn * Vector3(point.x, point.y, 0.0f));
            break;
        }
    }
}
