#include "startup/entry/PanelLoader.h"

#include "platform/engine/Log.h"

namespace Ridgefell {

void PanelLoader::Init() {
    engine::Log::Warning("PanelLoader.Init: UI forms are not built yet; the panel loader is not started.");
}

}  // namespace Ridgefell
