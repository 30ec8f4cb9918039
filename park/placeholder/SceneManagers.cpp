/*
 * Fills one list on creation and walks it in the same order for both Init and Remove, so setup and
 * teardown meet the same managers.
 */
#include "park/placeholder/SceneManagers.h"

#include "park/placeholder/PlaceholderManager.h"

namespace Ridgefell {

void SceneManagers::Awake() {
    Managers.push_back(std::make_shared<PlaceholderManager>());
    for (const auto& manager : Managers) manager->Init();
}

void SceneManagers::OnDestroy() {
    for (const auto& manager : Managers) manager->Remove();
}

}  // namespace Ridgefell
