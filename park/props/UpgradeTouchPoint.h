#pragma once
// Data for the scripts' upgrade touch targets on an area: which area, how large the target is
// and how far it is shifted. No behaviour. Main thread.

#include <string>

#include "platform/engine/Component.h"

namespace Ridgefell {

class UpgradeTouchPoint : public engine::Component {
public:
    std::string category;
    int serial = 0;
    float targetSize = 0.0f;
    bool isTest = false;
    float deviationX = 0.0f;
    float deviationY = 0.0f;
};

}  // namespace Ridgefell
