#pragma once
// The park's trip planner, one per scene: maps a pair of named places (from, to) to the ordered
// path groups of the trip, and turns a trip into the spline paths that a mover runs one after
// another. Its object also carries the movers' speed curves (PathAnimationCurve).
//
// The pairs are registered when the manager awakes, in the order of `configs`; a pair given
// twice is logged at the second entry, which and every entry after it stay unregistered.
// GetPath raises std::out_of_range for a pair without an entry and for ids a group lacks
// (those logged by the group). Main thread; lives with its scene object.
//
// Editor fields: "configs": [{"from": ..., "to": ..., "list": [{"$object": <group>}, ...]}].

#include <map>
#include <string>
#include <vector>

#include "park/dispatch/PathAnimationCurve.h"
#include "park/dispatch/PathParent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class MountainBikeDispatchManager : public engine::Component, public framework::EditorFields {
public:
    // One configuration entry: the trip between two places as its ordered path groups.
    struct Data {
        std::string from;
        std::string to;
        std::vector<engine::Handle<PathParent>> list;
    };

    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The scene's manager, found on first use and cached; a destroyed one counts as missing.
    // None in the scene: logged ("Cannot find singleton instance of ... in scene", information)
    // and empty, and the next access searches again.
    static engine::Handle<MountainBikeDispatchManager> Instance();

    std::vector<Data> configs;
    engine::Handle<PathAnimationCurve> _PathAnimationCurve;

    // The trip's paths in running order: each Enter, Leave or MoveNext group's paths for (start
    // id, toPark), the start id being fromPark for the first and toPark after it; a None group's
    // paths for (0, 0), after which the start id is 0. Other group types are logged and skipped.
    std::vector<engine::Handle<engine::WaypointPath>> GetPath(const std::string& from, int fromPark, const std::string& to,
                                                               int toPark) const;
    // The key of a trip: the first argument, "_" and the second (callers pass from, to).
    static std::string GetKey(const std::string& to, const std::string& from) { return to + "_" + from; }

protected:
    void Awake() override;

private:
    void InitPathPatent();

    // The group objects of each entry read from the scene file, until the manager awakes.
    std::vector<std::vector<engine::Handle<engine::SceneObject>>> groupObjects_;
    std::map<std::string, std::vector<engine::Handle<PathParent>>> pathConfigDict_;
    static inline engine::Handle<MountainBikeDispatchManager> instance_;
};

}  // namespace Ridgefell
