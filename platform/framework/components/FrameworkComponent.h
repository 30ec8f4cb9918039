#pragma once
// Base of the framework's components, which live on scene objects like any other component and
// are found by type through the framework's component lookup.

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/engine/Handle.h"

namespace framework {

class FrameworkComponent : public engine::Component {
protected:
    FrameworkComponent() = default;
};

// The first framework component of type T in the loaded scenes; empty when there is none.
template <class T>
engine::Handle<T> GetFrameworkComponent() {
    return engine::FindFirstObjectByType<T>();
}

}  // namespace framework
