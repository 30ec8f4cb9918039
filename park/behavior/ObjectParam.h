#pragma once
// The parameter by which a task names a scene object: a node kind and a text that the kind
// reads (an area parameter, a world path). Plain record set in the tree asset.

#include <string>

#include "platform/behavior/SharedVariable.h"

namespace engine {
class TaskFields;
}

namespace BehaviorLogic {

enum class ENodeType {
    RankNode = 0,
    UpgradeNode = 1,
    PointsNode = 2,
    Actor = 3,
    World = 4,
    IdlePoint = 5,
};

// The name of a node kind as written in the enumeration; empty for other values.
std::string NodeTypeName(ENodeType type);

class ObjectParam {
public:
    ENodeType Type = ENodeType::RankNode;
    engine::Shared<std::string> Param;

    // Reads {"Type": ..., "Param": ...} from the record `name` of a task's fields.
    void ReadFrom(const engine::TaskFields& fields, const std::string& name);
};

}  // namespace BehaviorLogic
