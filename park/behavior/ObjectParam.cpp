/*
 * Converts node kinds to their names and reads a kind with its text from a nested task record. The
 * name table is indexed by enumeration value, so its order must match ENodeType.
 */
#include "park/behavior/ObjectParam.h"

#include <array>

#include "platform/behavior/TaskFields.h"

namespace BehaviorLogic {

namespace {
constexpr std::array<const char*, 6> kNodeTypeNames = {"RankNode", "UpgradeNode", "PointsNode",
                                                       "Actor",    "World",       "IdlePoint"};
}

std::string NodeTypeName(ENodeType type) {
    // A negative value turns into a huge index, so the single upper bound rejects it as well as 6
    // and above.
    const auto index = static_cast<std::size_t>(type);
    return index < kNodeTypeNames.size() ? kNodeTypeNames[index] : std::string();
}

void ObjectParam::ReadFrom(const engine::TaskFields& fields, const std::string& name) {
    const auto record = fields.Record(name);
    record.ReadEnum("Type", Type, {"RankNode", "UpgradeNode", "PointsNode", "Actor", "World", "IdlePoint"});
    record.Read("Param", Param);
}

}  // namespace BehaviorLogic
