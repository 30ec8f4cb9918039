/*
 * Stores routes between numbered places as lists of point objects. SaveData splits a dotted text
 * into names, matches each with a direct child of "PathPoint", and files the handles under the
 * route's two places and two serials.
 */
#include "park/dispatch/PointDispatchManager.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

namespace {

std::vector<std::string> SplitAtDots(const std::string& text) {
    // Starting with one empty part means the result is never empty: "" gives one empty name, and
    // "a..b" gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '.') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// The direct child of that name, or an empty handle.
engine::Handle<engine::Transform> ChildNamed(const engine::Transform* parent, const std::string& name) {
    // A null parent ends the loop at once, so without a "PathPoint" child each name yields an
    // empty handle. Among children of the same name the first wins.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->GetChild(i)->name() == name) return engine::Handle<engine::Transform>::From(parent->GetChild(i));
    return {};
}

}  // namespace

void PointDispatchManager::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("CategoryTypes", CategoryTypes);
    fields.Read("pointItem", pointItem);
}

void PointDispatchManager::SaveData(const std::string& origin, int originSerial, const std::string& end, int endSerial,
                                    const std::string& path) {
    if (origin == end && originSerial == endSerial) {
        engine::Log::Error(" 起点个终点位置相同 ");
        return;
    }
    const engine::Transform* points = transform().Find("PathPoint");
    std::vector<engine::Handle<engine::Transform>> route;
    for (const std::string& name : SplitAtDots(path)) route.push_back(ChildNamed(points, name));
    // Direction matters in the comparison: a route from A 1 to B 2 and one from B 2 to A 1 are
    // stored separately.
    const auto same = std::find_if(pointConfigList.begin(), pointConfigList.end(), [&](const PointConfig& config) {
        return config.Origin == origin && config.OriginSerial == originSerial && config.End == end &&
               config.EndSerial == endSerial;
    });
    if (same == pointConfigList.end()) pointConfigList.push_back({origin, originSerial, end, endSerial, std::move(route)});
    else same->path = std::move(route);
}

}  // namespace Ridgefell
