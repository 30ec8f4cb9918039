#pragma once
// Data the scripts keep on a scene object: the name of the parent state it belongs to.

#include <string>

#include "platform/engine/Component.h"

namespace Ridgefell {

class PersistentData : public engine::Component {
public:
    std::string ParentStateName;
};

}  // namespace Ridgefell
