#pragma once
// A ball-and-socket joint with cone and twist limits between the Rigidbody on its object and a
// connected body (or the world when none). `anchor` is in the own body's frame,
// `connectedAnchor` in the connected body's; with `autoConfigureConnectedAnchor` the connected
// anchor is taken, whenever the joint is built, as the point of the anchor at that moment, so
// the joint holds the pose it was built in. The relative rotation at build time is the rest
// pose the limits measure from. Main thread; lives with its object.
//
// Editor fields: "connectedBody" (scene object with a Rigidbody), "anchor", "connectedAnchor"
// ([x, y, z]), "autoConfigureConnectedAnchor" (default true), "swingLimit" (degrees, default
// 45), "twistLimit" (degrees, default 30).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

class btTypedConstraint;

namespace engine {

class Rigidbody;

class Joint final : public Component, public framework::EditorFields {
public:
    Joint();
    ~Joint() override;
    void ReadEditorFields(const framework::SceneFields& fields) override;

    Handle<Rigidbody> connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Handle<Rigidbody> body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // The configured point once the joint was built with automatic configuration.
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    float swingLimit() const { return swingLimit_; }
    void SetSwingLimit(float degrees);
    float twistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    std::unique_ptr<btTypedConstraint> constraint_;
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    float swingLimit_ = 45.0f;
    float twistLimit_ = 30.0f;
};

}  // namespace engine
