#pragma once
// The park scene's registry of taken places: a place is a key inside an area and sub-type,
// held by one scene object; the registry also lists the objects placed per area and sub-type.
// Keys are plain concatenations: place = area + serial + subtype + key, area = area + serial +
// subtype. A place whose holder was destroyed is free for the next Place, while the destroyed
// holder still counts in its area. Misuse is logged as an error and changes nothing.
// Main thread only; one per park scene, made current by SceneManagers.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundations/singleton/BaseManager.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class PlaceholderManager : public BaseManager<PlaceholderManager>,
                           public std::enable_shared_from_this<PlaceholderManager> {
public:
    void Place(const std::string& area, int serial, const std::string& subtype, const std::string& key,
               const engine::Handle<engine::SceneObject>& go);
    void Remove(const std::string& area, int serial, const std::string& subtype, const std::string& key,
                const engine::Handle<engine::SceneObject>& go);
    // The live holder of the place, or none.
    engine::Handle<engine::SceneObject> Get(const std::string& area, int serial, const std::string& subtype,
                                            const std::string& key) const;
    int GetAreaPlaceCount(const std::string& area, int serial, const std::string& subtype) const;

    // The current manager, or null before the scene's managers were initialised and after they
    // were removed. Shared with the scripts, which may hold it past the scene's end; it is then
    // no longer the current one. The current manager is always owned by a shared pointer.
    static std::shared_ptr<PlaceholderManager> GetInstance();

private:
    std::unordered_map<std::string, engine::Handle<engine::SceneObject>> objects_;
    std::unordered_map<std::string, std::vector<engine::Handle<engine::SceneObject>>> areas_;
};

}  // namespace Ridgefell
