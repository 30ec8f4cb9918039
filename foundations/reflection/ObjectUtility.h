#pragma once
// Whether an engine object's native side still exists. A scene component type, used only
// through its static operation. Main thread.

#include "platform/engine/Component.h"

class ObjectUtility : public engine::Component {
public:
    // False once the engine destroyed the object, even while it can still be referenced. The
    // engine answers this itself (engine::Object::IsDestroyed), so nothing is looked up or kept.
    static bool IsObjectAlive(const engine::Object& obj) { return !obj.IsDestroyed(); }
};
