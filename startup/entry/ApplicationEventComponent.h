#pragma once
// The framework component that raises the application events for the scripts. It holds its
// place in the launch scene until the script host raises them through it.

#include "platform/framework/components/FrameworkComponent.h"

namespace Ridgefell {

class ApplicationEventComponent : public framework::FrameworkComponent {};

}  // namespace Ridgefell
