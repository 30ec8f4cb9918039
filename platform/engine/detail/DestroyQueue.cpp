#include "platform/engine/detail/DestroyQueue.h"

#include "platform/engine/Lifetime.h"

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

void DestroyQueue::ReleaseDestroyed() {
    // Moved out first: destructors that reach the engine find an empty list.
    auto released = std::move(destroyed_);
    destroyed_.clear();
}

void DestroyQueue::Clear() {
    queue_.clear();
    destroyed_.clear();
}

}  // namespace engine::detail
