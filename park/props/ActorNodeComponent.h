#pragma once
// The named nodes of an actor model, which the behaviour tasks look up by key. Main thread
// only; set by code or scripts (scene files cannot write lists of records yet).

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

struct ActorRoot {
    std::string Key;
    engine::Handle<engine::Transform> Root;
};

class ActorNodeComponent : public engine::Component {
public:
    std::vector<ActorRoot> Roots;
};

}  // namespace Ridgefell
