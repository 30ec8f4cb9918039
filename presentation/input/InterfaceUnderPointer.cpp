/*
 * Fetches the event system afresh on each call and leaves the UI hit test to
 * PointerEventExtension.
 */
#include "presentation/input/InterfaceUnderPointer.h"

#include "foundations/ui/PointerEventExtension.h"
#include "platform/ui/EventSystem.h"

namespace Ridgefell {

bool IsPointerOverInterface() {
    const auto events = engine::EventSystem::current();
    return events && PointerEventExtension::IsPointerOverUIObject(*events);
}

}  // namespace Ridgefell
