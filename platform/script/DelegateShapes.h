#pragma once
// Script functions handed to native code as std::function of a registered shape. The
// environment accepts only the shapes registered with it (RegisterAction / RegisterFunction);
// any other shape converts to an empty function and logs an error.

#include "platform/script/ScriptValue.h"

#include <functional>
#include <typeindex>

namespace script {

bool IsShapeRegistered(JSContextRef ctx, std::type_index shape);
void ReportUnregisteredShape(std::type_index shape);

template <class R, class... A>
struct Convert<std::function<R(A...)>> {
    using Function = std::function<R(A...)>;

    static bool Fits(JSContextRef ctx, JSValueRef v) { return Convert<Delegate>::Fits(ctx, v); }
    // null and undefined give an empty function (an unset callback).
    static Function From(JSContextRef ctx, JSValueRef v) {
        if (JSValueIsNull(ctx, v) || JSValueIsUndefined(ctx, v)) return {};
        if (!IsShapeRegistered(ctx, typeid(Function))) {
            ReportUnregisteredShape(typeid(Function));
            return {};
        }
        Delegate delegate = Convert<Delegate>::From(ctx, v);
        return [delegate](A... args) -> R { return delegate.template Call<R>(args...); };
    }
};

}  // namespace script
