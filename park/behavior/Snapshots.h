#pragma once
// The undo records of a behaviour: each kind remembers what a task is about to change and can
// put it back. A snapshot is recorded (Record) once, when a snapshot agent takes it, and
// reverted at most once per revert of that agent. Every Revert first checks that its target
// still exists and does nothing otherwise. Main thread only.

#include <string>

#include "park/navigation/NavMove.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/path/PathFollower.h"

namespace BehaviorLogic {

enum class ESnapType {
    Destroy = 0,
    Position = 1,
    Animator = 2,
    NavMove = 3,
    SplineFollow = 4,
    Active = 5,
    Server = 6,
    Parent = 7,
    Rotation = 8,
    Scale = 9,
};

class SnapshotBase {
public:
    virtual ~SnapshotBase() = default;
    virtual BehaviorLogic::ESnapType ESnapType() const = 0;
    // The revert order key, ascending.
    virtual int Priority() const { return 0; }
    virtual void Revert() = 0;
    virtual void Record() = 0;
};

using SceneObjectHandle = engine::Handle<engine::SceneObject>;

class DestroySnapshot : public SnapshotBase {
public:
    explicit DestroySnapshot(SceneObjectHandle target) : target_(std::move(target)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Destroy; }
    int Priority() const override { return 100; }
    void Revert() override;
    void Record() override {}

private:
    SceneObjectHandle target_;
};

class PositionSnapshot : public SnapshotBase {
public:
    explicit PositionSnapshot(SceneObjectHandle target) : target_(std::move(target)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Position; }
    void Revert() override;
    void Record() override;

private:
    SceneObjectHandle target_;
    engine::Vector3 position_;
};

// Our animator has no playback speed: the snapshot restores the state alone.
class AnimatorSnapshot : public SnapshotBase {
public:
    explicit AnimatorSnapshot(engine::Handle<engine::Animator> animator) : animator_(std::move(animator)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Animator; }
    void Revert() override;
    void Record() override;

private:
    engine::Handle<engine::Animator> animator_;
    std::string state_;
};

class NavMoveSnapshot : public SnapshotBase {
public:
    explicit NavMoveSnapshot(engine::Handle<Ridgefell::NavMove> mover) : mover_(std::move(mover)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::NavMove; }
    void Revert() override;
    void Record() override {}

private:
    engine::Handle<Ridgefell::NavMove> mover_;
};

// Pauses the spline follower's tween, with no time limit.
class SplineFollowSnapshot : public SnapshotBase {
public:
    explicit SplineFollowSnapshot(engine::Handle<engine::PathFollower> follower) : follower_(std::move(follower)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::SplineFollow; }
    void Revert() override;
    void Record() override {}

private:
    engine::Handle<engine::PathFollower> follower_;
};

// The flag given here is the state restored, whatever the object's state when taken.
class ActiveSnapshot : public SnapshotBase {
public:
    ActiveSnapshot(SceneObjectHandle target, bool active) : target_(std::move(target)), active_(active) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Active; }
    void Revert() override;
    void Record() override {}

private:
    SceneObjectHandle target_;
    bool active_;
};

// Walks a staff member back to its start pose; an object without a Server reverts nothing.
class ServerSnapshot : public SnapshotBase {
public:
    explicit ServerSnapshot(SceneObjectHandle target) : target_(std::move(target)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Server; }
    void Revert() override;
    void Record() override {}

private:
    SceneObjectHandle target_;
};

// The parent is taken when the snapshot is built; a parent destroyed since makes a root.
class ParentSnapshot : public SnapshotBase {
public:
    explicit ParentSnapshot(engine::Handle<engine::Transform> target);
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Parent; }
    void Revert() override;
    void Record() override {}

private:
    engine::Handle<engine::Transform> target_;
    engine::Handle<engine::Transform> parent_;
};

class RotationSnapshot : public SnapshotBase {
public:
    explicit RotationSnapshot(SceneObjectHandle target) : target_(std::move(target)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Rotation; }
    void Revert() override;
    void Record() override;

private:
    SceneObjectHandle target_;
    engine::Quaternion rotation_;
};

// The scale given here is replaced by the object's local scale when the snapshot is taken.
class ScaleSnapshot : public SnapshotBase {
public:
    ScaleSnapshot(SceneObjectHandle target, engine::Vector3 scale) : target_(std::move(target)), scale_(scale) {}
    BehaviorLogic::ESnapType ESnapType() const override { return ESnapType::Scale; }
    int Priority() const override { return 10; }
    void Revert() override;
    void Record() override;

private:
    SceneObjectHandle target_;
    engine::Vector3 scale_;
};

}  // namespace BehaviorLogic
