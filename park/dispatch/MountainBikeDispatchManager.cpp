/*
 * Plans trips by joining the paths of several groups. The entries are read from the scene file
 * first, Awake then resolves their group objects and indexes them by trip key, and GetPath looks
 * up that index. Until Awake has run the index is empty, so GetPath raises for whatever pair it is
 * given. Along a trip, a start id is carried from one group to the next.
 */
#include "park/dispatch/MountainBikeDispatchManager.h"

#include <stdexcept>

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeName.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void MountainBikeDispatchManager::ReadEditorFields(const framework::SceneFields& fields) {
    for (const framework::SceneFields& entry : fields.Records("configs")) {
        Data data;
        entry.Read("from", data.from);
        entry.Read("to", data.to);
        std::vector<engine::Handle<engine::SceneObject>> groups;
        entry.Read("list", groups);
        // The entry and its group objects are appended together, because Awake pairs the two lists
        // by index.
        configs.push_back(std::move(data));
        groupObjects_.push_back(std::move(groups));
    }
}

engine::Handle<MountainBikeDispatchManager> MountainBikeDispatchManager::Instance() {
    if (!instance_) instance_ = engine::FindFirstObjectByType<MountainBikeDispatchManager>();
    if (!instance_)
        engine::Log::Info("Cannot find singleton instance of " + engine::SimpleTypeName<MountainBikeDispatchManager>() +
                          " in scene");
    return instance_;
}

void MountainBikeDispatchManager::Awake() {
    // The groups' components exist once the whole scene is built, so the references resolve here.
    for (std::size_t i = 0; i < groupObjects_.size() && i < configs.size(); ++i)
        for (const auto& group : groupObjects_[i])
            configs[i].list.push_back(group ? group->GetComponent<PathParent>() : engine::Handle<PathParent>());
    // The object handles serve only to fill the lists above and are dropped once that is done.
    groupObjects_.clear();
    InitPathPatent();
}

void MountainBikeDispatchManager::InitPathPatent() {
    _PathAnimationCurve = sceneObject().GetComponent<PathAnimationCurve>();
    for (const Data& entry : configs) {
        // An existing key is left untouched by emplace, so the first entry for a pair stands. The
        // group list is copied into the index, so later changes to configs do not reach GetPath.
        if (!pathConfigDict_.emplace(GetKey(entry.from, entry.to), entry.list).second) {
            engine::Log::Error("An item with the same key has already been added. Key: " + GetKey(entry.from, entry.to));
            return;
        }
    }
}

std::vector<engine::Handle<engine::WaypointPath>> MountainBikeDispatchManager::GetPath(const std::string& from, int fromPark,
                                                                                      const std::string& to,
                                                                                      int toPark) const {
    const auto entry = pathConfigDict_.find(GetKey(from, to));
    if (entry == pathConfigDict_.end())
        throw std::out_of_range("The given key '" + GetKey(from, to) + "' was not present in the dictionary.");
    std::vector<engine::Handle<engine::WaypointPath>> result;
    // Traced for fromPark 2, toPark 5 and the groups Leave, None, Enter: Leave is asked for (2, 5)
    // and start becomes 5, None is asked for (0, 0) and start becomes 0, and Enter is asked for
    // (0, 5).
    int start = fromPark;
    for (const auto& group : entry->second) {
        if (!group) {
            engine::Log::Error("a path group of the trip " + entry->first + " is missing");
            // The start id stays as the previous group left it, so the next group continues from
            // there.
            continue;
        }
        switch (group->type) {
            case PathParent::Type::Enter:
            case PathParent::Type::Leave:
            case PathParent::Type::MoveNext: {
                // The result can be dereferenced untested, since the group answers nothing only
                // for a type outside the enumeration, which these cases exclude. An id the group
                // lacks raises through this method, and the paths gathered so far are lost.
                const auto paths = group->GetPath(start, toPark);
                result.insert(result.end(), paths->begin(), paths->end());
                start = toPark;
                break;
            }
            case PathParent::Type::None: {
                const auto paths = group->GetPath(0, 0);
                result.insert(result.end(), paths->begin(), paths->end());
                start = 0;
                break;
            }
            default: engine::Log::Error("错误的PathParent类型" + PathParent::TypeName(group->type));
        }
    }
    return result;
}

}  // namespace Ridgefell
