/*
 * Hands an object to the destroy queue with a due time, destroys it at once, or moves a root
 * object into the scene that is kept across loads. Objects already destroyed are ignored in each
 * case.
 */
#include "platform/engine/Lifetime.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/DestroyQueue.h"
#include "platform/engine/detail/SceneList.h"

namespace engine {

void Destroy(Object& object, float delay) {
    if (object.IsDestroyed()) return;
    // A negative delay counts as zero, so the due time is never in the past.
    detail::DestroyQueue::Instance().Queue(object, Time::timeExact() + std::max(delay, 0.0f));
}

void DestroyImmediate(Object& object) {
    if (!object.IsDestroyed()) object.DestroyNow();
}

void DontDestroyOnLoad(Object& object) {
    SceneObject* target = dynamic_cast<SceneObject*>(&object);
    // A component stands for its scene object; any other kind of object leaves target null.
    if (auto* component = dynamic_cast<Component*>(&object)) target = &component->sceneObject();
    if (!target || target->IsDestroyed()) return;
    if (target->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects.");
        return;
    }
    Scene& kept = SceneManager::KeptScene();
    // An object already kept stays where it is in the list of roots.
    if (target->scene_ == &kept) return;
    auto self = target->transform().DetachFromSiblings();
    kept.roots_.push_back(std::move(self));
    target->SetSceneInHierarchy(&kept);
}

}  // namespace engine
