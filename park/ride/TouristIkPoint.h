#pragma once
// Marks one grip point of a bike model; a bike carries two, the first in hierarchy order for the
// tourist's left hand and the second for the right (TouristAniamtor). No fields, no behaviour.

#include "platform/engine/Component.h"

namespace Ridgefell {

class TouristIkPoint : public engine::Component {
public:
    TouristIkPoint() = default;
};

}  // namespace Ridgefell
