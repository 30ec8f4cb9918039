/*
 * Keeps two maps in step: objects_ leads from a full place key to its holder, areas_ from the
 * shorter area key to the objects placed there. Place and Remove update both, Get reads the first
 * and GetAreaPlaceCount the second. Callers must pass the same parts to Remove and Get as to
 * Place, since the keys are rebuilt from them on each call.
 */
#include "park/placeholder/PlaceholderManager.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Ridgefell {

namespace {

// No separator stands between the parts, so they must stay distinct once joined: serial 1 with
// subtype "2B" and serial 12 with subtype "B" give the same text.
std::string AreaText(const std::string& area, int serial, const std::string& subtype) {
    return area + std::to_string(serial) + subtype;
}

std::string PlaceText(const std::string& area, int serial, const std::string& subtype, const std::string& key) {
    return AreaText(area, serial, subtype) + key;
}

std::string ObjectLabel(const engine::Handle<engine::SceneObject>& go) { return " go:" + go->name(); }

}  // namespace

void PlaceholderManager::Place(const std::string& area, int serial, const std::string& subtype,
                               const std::string& key, const engine::Handle<engine::SceneObject>& go) {
    if (!go) {
        engine::Log::Error("不能添加空物体");
        return;
    }
    const std::string place = PlaceText(area, serial, subtype, key);
    // An existing entry is left untouched by try_emplace, so its holder can still be examined
    // below.
    auto [entry, added] = objects_.try_emplace(place, go);
    if (!added) {
        if (entry->second) {
            engine::Log::Error("key:" + place + " 已被占位");
            return;
        }
        entry->second = go;
    }
    areas_[AreaText(area, serial, subtype)].push_back(go);
}

void PlaceholderManager::Remove(const std::string& area, int serial, const std::string& subtype,
                                const std::string& key, const engine::Handle<engine::SceneObject>& go) {
    if (!go) {
        engine::Log::Error("不能移除空物体");
        return;
    }
    const std::string place = PlaceText(area, serial, subtype, key);
    const auto entry = objects_.find(place);
    if (entry == objects_.end()) {
        engine::Log::Error("从占位管理器中移除失败,key:" + place + ObjectLabel(go));
        return;
    }
    // Only the present holder can free the place, so a late call for a former holder does not
    // evict its successor.
    if (!(entry->second == go)) {
        engine::Log::Error("从占位管理器中移除的不是同一个物体,key:" + place + ObjectLabel(go));
        return;
    }
    objects_.erase(entry);
    const std::string areaText = AreaText(area, serial, subtype);
    const auto list = areas_.find(areaText);
    if (list == areas_.end()) {
        engine::Log::Error("区域不存在对应的占位key:" + areaText);
        return;
    }
    // Erases one match only: an object placed under two keys of the same area is listed twice and
    // must still count once.
    const auto first = std::find(list->second.begin(), list->second.end(), go);
    if (first != list->second.end()) list->second.erase(first);
}

engine::Handle<engine::SceneObject> PlaceholderManager::Get(const std::string& area, int serial,
                                                            const std::string& subtype, const std::string& key) const {
    const auto entry = objects_.find(PlaceText(area, serial, subtype, key));
    if (entry == objects_.end() || !entry->second) return {};
    return entry->second;
}

std::shared_ptr<PlaceholderManager> PlaceholderManager::GetInstance() {
    PlaceholderManager* current = Instance();
    return current ? current->shared_from_this() : nullptr;
}

int PlaceholderManager::GetAreaPlaceCount(const std::string& area, int serial, const std::string& subtype) const {
    // Uses find, so asking about an unknown area adds no empty list.
    const auto list = areas_.find(AreaText(area, serial, subtype));
    return list == areas_.end() ? 0 : static_cast<int>(list->second.size());
}

}  // namespace Ridgefell
