#pragma once
// The framework's resource component: resource packs, version lists and asset loads. Nothing
// of it is offered yet beyond its place in the scene.

#include "platform/framework/components/FrameworkComponent.h"

namespace framework {

class ResourceComponent : public FrameworkComponent {};

}  // namespace framework
