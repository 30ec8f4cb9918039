/*
 * Reads camera ranges from the scene hierarchy: child number `level` of this object is a group,
 * and its children's positions, in child order, are the corners.
 */
#include "presentation/camera/CameraMoveRange.h"

#include "platform/engine/Transform.h"

namespace Ridgefell {

void CameraMoveRange::Init() { range = GetRange(0); }

CameraRange CameraMoveRange::GetRange(int level) const {
    const engine::Transform& self = transform();
    // Init therefore leaves the range null when there are no groups.
    if (level < 0 || level >= self.childCount()) return nullptr;
    const engine::Transform& group = *self.GetChild(level);
    auto corners = std::make_shared<std::vector<engine::Vector3>>();
    for (int i = 0; i < group.childCount(); ++i) corners->push_back(group.GetChild(i)->position());
    return corners;
}

void CameraMoveRange::SetMoveRange(int level) {
    // An unknown level keeps the range in force.
    if (auto found = GetRange(level)) range = std::move(found);
}

}  // namespace Ridgefell
