#pragma once
// A group of spline paths for one leg of a trip, indexed by the slot ids at the two ends of its
// stretches. The group's children are laid out by its type, and the paths below an object are
// the WaypointPath components on it and its active descendants in hierarchy order:
//   None      one set: the paths below the group object (ids 0, 0);
//   Enter,    one set per child i: the paths below child i (ids i, 0);
//   Leave
//   MoveNext  one set per grandchild j of child i: the paths below it (ids i, j).
// The sets are laid out when the group awakes and never change. Main thread; lives with its
// scene object. A missing id is logged and raises std::out_of_range to the caller.
//
// Editor field: "type" (the number of the value).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/path/WaypointPath.h"

namespace Ridgefell {

class PathParent : public engine::Component, public framework::EditorFields {
public:
    enum class Type { None, Enter, Leave, MoveNext };
    using Paths = std::vector<engine::Handle<engine::WaypointPath>>;

    void ReadEditorFields(const framework::SceneFields& fields) override;

    Type type = Type::None;

    // The group's paths between two slot ids: (0, 0) for None, (toId, 0) for Enter, (fromId, 0)
    // for Leave, (fromId, toId) for MoveNext; nothing for a type outside the enumeration.
    std::optional<Paths> GetPath(int fromId, int toId) const;
    // The first-level ids, in order.
    std::vector<int> Keys() const;
    // How many target ids the group has: 1 for None, the children for Enter, 1 for Leave (raising
    // for a group without children). MoveNext has a count per start id, not one: it is refused
    // like a type outside the enumeration, with the error "错误的类型:MoveNext", and gives 0.
    int ToIdsCount() const;

    // The name of a type, or its number when it has none.
    static std::string TypeName(Type type);

protected:
    void Awake() override;

private:
    const Paths& Lookup(int first, int second, int fromId, int toId) const;

    std::map<int, std::map<int, Paths>> dict_;
};

}  // namespace Ridgefell
