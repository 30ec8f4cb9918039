#pragma once
// The component that draws its object. The headless engine draws nothing, so what a renderer
// offers is whether it would draw: its enable switch. Main thread; owned by its scene object.

#include "platform/engine/Component.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() = default;
};

}  // namespace engine
