#pragma once
// The place of a scene object in space and in its hierarchy: local position, rotation and
// scale relative to the parent (world values through the parent chain; y up, left-handed),
// parent, ordered children and sibling order. One per scene object, created and destroyed with it. Navigation returns plain pointers for
// immediate use; keep a Handle<Transform> to hold on to one.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/detail/SiblingList.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class SceneObject;

// What a rotation is relative to: the world's axes or the object's own.
enum class Space { World = 0, Self = 1 };

class Transform final : public Object {
    struct PrivateKey {};

public:
    Transform(PrivateKey, SceneObject& owner) : owner_(&owner) {}

    SceneObject& sceneObject() const { return *owner_; }
    const std::string& name() const override;
    void SetName(std::string name) override;

    Transform* parent() const { return parent_; }
    // Null makes the object a root of its scene; a parent in another scene moves the object
    // there. Parenting to itself or to one of its descendants is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null, with an error logged, when out of range.
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's root objects for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a relative path of child names, "a/b/c"; inactive objects included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Rises whenever any transform of the run changes its parent: modules that cache the
    // hierarchy (the physics world's compounds) compare it to know when to look again.
    static std::uint64_t hierarchyVersion();

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { localRotation_ = Quaternion::Euler(angles); }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    // The world scale as far as a scale of rotated parents can be one.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    // Turns by `angle` degrees about `axis`, an axis of the object's own or of the world.
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only; scale does not apply.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Pose WorldPose() const { return {position(), rotation(), lossyScale()}; }
    // Sets the local values so that the world values become the pose's, under the current parent.
    void SetWorldPose(const Pose& pose);

    friend class SceneObject;
    friend class Scene;
    friend void DontDestroyOnLoad(Object& object);

    static std::shared_ptr<Transform> Create(SceneObject& owner) {
        return std::make_shared<Transform>(PrivateKey{}, owner);
    }
    void DestroyNow() override;
    // The list that holds this object: the parent's children or the scene's roots.
    detail::SiblingList& Siblings() const;
    std::shared_ptr<SceneObject> DetachFromSiblings();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    detail::SiblingList children_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
};

}  // namespace engine
