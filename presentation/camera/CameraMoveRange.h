#pragma once
// The park levels' camera move ranges: its object has one child group per level (child 0 is
// level 0), and a group's children, in child order, are the polygon's corners (at the camera's
// flying height). `range` is the polygon in force; each read of a level makes a new point array,
// so strategies keep the array they were given. Main thread; lives with its scene object.

#include "platform/engine/Component.h"
#include "presentation/camera/DragStrategy.h"

namespace Ridgefell {

class CameraMoveRange : public engine::Component {
public:
    // range = GetRange(0).
    void Init();
    // The corners' world positions now; null for a level without a group.
    CameraRange GetRange(int level) const;
    // Switches to the level's polygon; a level without a group keeps the current one.
    void SetMoveRange(int level);

    CameraRange range;
};

}  // namespace Ridgefell
