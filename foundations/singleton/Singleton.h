#pragma once
// Base of scene components of which the game expects one per scene. The instance is found in
// the loaded scenes on first use and cached; a destroyed instance counts as missing, so the
// next access after a scene change finds the new scene's component.

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

template <class T>
class Singleton : public engine::Component {
public:
    // The one component of type T, or an empty handle (logged) when the scenes hold none.
    // A failed lookup is not remembered: the next access searches again.
    static engine::Handle<T> instance() {
        if (!_instance) _instance = engine::FindFirstObjectByType<T>();
        if (!_instance)
            engine::Log::Error("Cannot find singleton instance of " + engine::SimpleTypeName<T>() +
                               " in scene or resources");
        return _instance;
    }

protected:
    Singleton() = default;

private:
    static inline engine::Handle<T> _instance;
};
