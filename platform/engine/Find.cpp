/*
 * Walks the scenes' root objects and hands the components that are not destroyed to a visitor,
 * with one flag carrying its wish to stop through all the nested loops.
 */
#include "platform/engine/Find.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/detail/SceneList.h"

namespace engine::detail {

void SceneQueries::VisitActiveComponents(const std::function<bool(Component&)>& visit) {
    bool going = true;
    auto visitObject = [&](const SceneObject& object) {
        // Indexing and rereading the size tolerate components being added during a visit.
        for (std::size_t i = 0; i < object.components_.size() && going; ++i) {
            Component& component = *object.components_[i];
            if (!component.IsDestroyed()) going = visit(component);
        }
        return going;
    };
    Scenes().ForEach([&](Scene& scene) {
        for (std::size_t i = 0; i < scene.roots_.size() && going; ++i)
            scene.roots_[i]->VisitHierarchy(false, visitObject);
    });
}

}  // namespace engine::detail
