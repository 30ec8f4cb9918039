#pragma once
// The framework's UI component: UI forms in groups. Nothing of it is offered yet beyond its
// place in the scene.

#include "platform/framework/components/FrameworkComponent.h"

namespace framework {

class UIComponent : public FrameworkComponent {};

}  // namespace framework
