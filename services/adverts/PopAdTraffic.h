#pragma once
// The advert traffic timeline's relay. `SetBinding(playable, values)` binds the timeline's
// outputs 1..n to the n values (output 0, the marker output, stays unbound) and, for each
// further output, hides the first child of the next child slot of this object (slots n, n+1,
// ...) until the outputs or the slots run out. The timeline calls `RideEnd(index)` by name when
// the vehicle bound for value `index` ends its ride: its output is unbound and the scripts'
// `RideEndAction(index)` runs; an index that was not bound does nothing. Main thread; lives with
// its scene object.

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class PopAdTraffic : public engine::Component {
public:
    void SetBinding(engine::Handle<engine::TimelinePlayer> playable,
                    const std::vector<engine::Handle<engine::SceneObject>>& values);
    void RideEnd(int index);

    std::function<void(int)> RideEndAction;

private:
    engine::Handle<engine::TimelinePlayer> director;
    // Value index -> the timeline output bound to it.
    std::map<int, int> bindingKeys;
};

}  // namespace Ridgefell
