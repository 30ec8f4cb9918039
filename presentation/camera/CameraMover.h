#pragma once
// Switches between the camera rigs under its object: one child object per rig, each with its
// own CameraMoverAndZoomer; `SetCamera(name)` deactivates the rig in use, activates the named
// child and makes its controller `CameraMoverAndZoomer::instance`. `Instance` is the first
// CameraMover in the loaded scenes, looked up while none is cached. A name that names no child
// logs an error and changes nothing. Main thread; lives with its scene object.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class CameraMover : public engine::Component {
public:
    static engine::Handle<CameraMover> Instance();

    // Nothing when `name` is the rig in use.
    void SetCamera(const std::string& name);

    engine::Handle<engine::SceneObject> CurCameraMoverObj;

private:
    std::string _curName;
};

}  // namespace Ridgefell
