/*
 * Builds a two-level table of path lists when the group awakes, keyed by the positions of children
 * in the hierarchy. GetPath turns a pair of slot ids into the two table keys and fetches the list
 * through Lookup. The type decides both how the table is laid out and which keys are used, so it
 * has to be set before Awake and stay unchanged afterwards.
 */
#include "park/dispatch/PathParent.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

namespace {

PathParent::Paths PathsBelow(const engine::Transform& node) {
    return node.sceneObject().GetComponentsInChildren<engine::WaypointPath>();
}

template <class Map>
const typename Map::mapped_type& At(const Map& map, int key) {
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range(fmt::format("The given key '{}' was not present in the dictionary.", key));
    return found->second;
}

}  // namespace

void PathParent::ReadEditorFields(const framework::SceneFields& fields) {
    int value = static_cast<int>(type);
    fields.Read("type", value);
    // The cast takes whatever number was read, so type can hold a value without a name. The
    // switches below have no case for it and let it fall through to what follows them.
    type = static_cast<Type>(value);
}

void PathParent::Awake() {
    const engine::Transform& group = transform();
    switch (type) {
        case Type::None: dict_[0][0] = PathsBelow(group); break;
        case Type::MoveNext:
            for (int i = 0; i < group.childCount(); ++i) {
                const engine::Transform& child = *group.GetChild(i);
                // Taking the row creates it even for a child without children of its own, so its
                // id still appears in Keys. The third child of child 1 ends up at dict_[1][2].
                auto& row = dict_[i];
                for (int j = 0; j < child.childCount(); ++j) row[j] = PathsBelow(*child.GetChild(j));
            }
            break;
        case Type::Enter:
        case Type::Leave:
            // Three children give the rows 0, 1 and 2, each with the single column 0.
            for (int i = 0; i < group.childCount(); ++i) dict_[i][0] = PathsBelow(*group.GetChild(i));
            break;
    }
}

std::string PathParent::TypeName(Type type) {
    switch (type) {
        case Type::None: return "None";
        case Type::Enter: return "Enter";
        case Type::Leave: return "Leave";
        case Type::MoveNext: return "MoveNext";
    }
    return std::to_string(static_cast<int>(type));
}

const PathParent::Paths& PathParent::Lookup(int first, int second, int fromId, int toId) const {
    // A miss at either level raises the same exception. It is logged with the ids the caller
    // passed, which can differ from the table keys, and then raised on.
    try {
        return At(At(dict_, first), second);
    } catch (const std::out_of_range&) {
        engine::Log::Error(fmt::format("获取路径出错,Parent:{0},type:{1},from:{2},to:{3}", name(), TypeName(type), fromId, toId));
        throw;
    }
}

std::optional<PathParent::Paths> PathParent::GetPath(int fromId, int toId) const {
    switch (type) {
        // For GetPath(2, 5), Enter reads dict_[5][0], Leave reads dict_[2][0] and MoveNext reads
        // dict_[2][5]; None reads dict_[0][0] whatever the ids.
        case Type::None: return Lookup(0, 0, fromId, toId);
        case Type::Enter: return Lookup(toId, 0, fromId, toId);
        case Type::Leave: return Lookup(fromId, 0, fromId, toId);
        case Type::MoveNext: return Lookup(fromId, toId, fromId, toId);
    }
    return std::nullopt;
}

std::vector<int> PathParent::Keys() const {
    std::vector<int> keys;
    for (const auto& [key, row] : dict_) keys.push_back(key);
    return keys;
}

int PathParent::ToIdsCount() const {
    switch (type) {
        case Type::None: return 1;
        case Type::Enter: return static_cast<int>(dict_.size());
        // Row 0 can stand for the others, as each Leave row holds just column 0. This bypasses
        // Lookup, so a group without children raises here with no log entry.
        case Type::Leave: return static_cast<int>(At(dict_, 0).size());
        case Type::MoveNext: break;
    }
    engine::Log::Error("错误的类型:" + TypeName(type));
    return 0;
}

}  // namespace Ridgefell
