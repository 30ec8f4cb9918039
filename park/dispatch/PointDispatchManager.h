#pragma once
// A store of point-to-point routes that the scripts fill and read: each route runs from a named
// point with a serial number to another, through point objects that are children of the
// manager's child "PathPoint". Main thread; lives with its scene object.
//
// Editor fields: "CategoryTypes" (list of text), "pointItem" ({"$object": ...}); both are held
// for the scripts.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class PointConfig {
public:
    std::string Origin;
    int OriginSerial = 1;
    std::string End;
    int EndSerial = 1;
    // The route's points in order; an empty entry stands for a name that was not found.
    std::vector<engine::Handle<engine::Transform>> path;
};

class PointDispatchManager : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::vector<PointConfig> pointConfigList;
    std::vector<std::string> CategoryTypes;
    engine::Handle<engine::SceneObject> pointItem;

    // Adds the route, or rewrites the points of the stored route with the same four values.
    // `path` names the points (children of "PathPoint"), separated by "."; a name without such a
    // child, an empty one included, gives an empty entry. The same place and serial at both ends is logged and stores nothing.
    void SaveData(const std::string& origin, int originSerial, const std::string& end, int endSerial,
                  const std::string& path);
    std::vector<PointConfig>& GetPoints() { return pointConfigList; }
};

}  // namespace Ridgefell
