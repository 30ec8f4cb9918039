#include "startup/loaders/TsDestroyHook.h"

namespace Ridgefell {

void TsDestroyHook::OnDestroy() {
    // Taken first, so that it runs once.
    const auto call = std::move(_callBack);
    _callBack = nullptr;
    if (call) call();
}

}  // namespace Ridgefell
