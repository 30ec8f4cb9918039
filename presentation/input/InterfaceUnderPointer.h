#pragma once
// Whether the pointer is over the interface (a UI hit on layer "UI" or "WorldUI" at the mouse
// position) for the current event system; false without one. Main thread.

namespace Ridgefell {

bool IsPointerOverInterface();

}  // namespace Ridgefell
