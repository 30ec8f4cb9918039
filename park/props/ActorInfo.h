#pragma once
// Per-actor data on a tourist model that the scripts write and the behaviour tasks read; no
// behaviour of its own. Main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace Ridgefell {

class ActorInfo : public engine::Component {
public:
    int Sex = 0;
    std::string ParentState;
    std::string ChildState;
    std::string Step;
    std::string Area;
    std::string Yacht;
    std::string Upgrade;
};

}  // namespace Ridgefell
