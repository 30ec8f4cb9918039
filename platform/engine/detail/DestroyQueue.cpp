#include "platform/engine/detail/DestroyQueue.h"

#include <utility>

#include "platform/engine/Lifetime.h"
#include "platform/engine/detail/SiblingList.h"

namespace engine::detail {

DestroyQueue& DestroyQueue::Instance() {
    static DestroyQueue instance;
    return instance;
}

void DestroyQueue::Queue(Object& object, double due) {
    queue_.push_back({Handle<Object>::From(&object), due});
}

void DestroyQueue::RunDue(double now) {
    bool anyLeft = false;
    // Index loop: destructions may queue more entries, which are handled in the same pass.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        if (queue_[i].due > now) {
            anyLeft = true;
            continue;
        }
        Handle<Object> object = queue_[i].object;
        queue_[i].object = {};
        if (Object* target = object.get()) DestroyImmediate(*target);
    }
    if (!anyLeft) {
        queue_.clear();
        return;
    }
    std::erase_if(queue_, [now](const Entry& entry) { return entry.due <= now; });
}

void DestroyQueue::Keep(std::shared_ptr<Object> destroyed) {
    destroyed_.push_back(std::move(destroyed));
}

void DestroyQueue::CompactAtFrameEnd(SiblingList& list) { listsToCompact_.push_back(&list); }

void DestroyQueue::ForgetList(const SiblingList& list) { std::erase(listsToCompact_, &list); }

void DestroyQueue::ReleaseDestroyed() {
    // Every destroyed object is still kept here, so cleaning the lists frees nothing yet.
    for (SiblingList* list : std::exchange(listsToCompact_, {})) list->CompactQueued();
    // Moved out first: destructors that reach the engine find an empty list.
    auto released = std::move(destroyed_);
    destroyed_.clear();
}

void DestroyQueue::Clear() {
    for (SiblingList* list : std::exchange(listsToCompact_, {})) list->CompactQueued();
    queue_.clear();
    destroyed_.clear();
}

}  // namespace engine::detail
