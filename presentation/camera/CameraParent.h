#pragma once
// Switches the camera of the park's camera controller between the cameras under its object:
// `SetCamera(name)` stops the controller's follow, disables the camera in use, enables the named
// child's camera and hands it to the controller. `GetCamera(name)` answers the camera of the
// child of that name, remembered after the first lookup (an empty answer too). `Instance` is the
// first CameraParent in the loaded scenes, looked up while none is cached. A name without a
// camera logs an error and changes nothing. Main thread; lives with its scene object.

#include <map>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class CameraParent : public engine::Component {
public:
    static engine::Handle<CameraParent> Instance();

    // Nothing when `name` is the camera in use.
    void SetCamera(const std::string& name);
    engine::Handle<engine::Camera> GetCamera(const std::string& name);

    engine::Handle<engine::Camera> CurCamera;

private:
    std::string _curCameraName;
    std::map<std::string, engine::Handle<engine::Camera>> _cameraCache;
};

}  // namespace Ridgefell
