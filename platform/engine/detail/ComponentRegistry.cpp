/*
 * Keeps registered components alive through shared pointers, starts the queued ones and calls
 * their per-frame callbacks in registration order. The start queue holds handles instead, so a
 * component that is gone before its turn is skipped. Compact and Clear erase entries and must not
 * run inside a pass, which indexes up to a count taken at its beginning.
 */
#include "platform/engine/detail/ComponentRegistry.h"

#include <algorithm>

namespace engine::detail {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry instance;
    return instance;
}

void ComponentRegistry::Register(std::shared_ptr<Component> component) {
    components_.push_back(std::move(component));
}

void ComponentRegistry::QueueStart(Component& component) {
    startQueue_.push_back(Handle<Component>::From(&component));
}

void ComponentRegistry::RunStarts() {
    // Starts queued by a Start callback go into the other vector, so this loop's iterators stay
    // valid and they wait for the next call.
    starting_.swap(startQueue_);
    for (const auto& handle : starting_) {
        Component* component = handle.get();
        if (!component || !component->running_ || component->started_) continue;
        // Set before the call, so a second queue entry for the same component is skipped.
        component->started_ = true;
        component->Start();
    }
    starting_.clear();
}

// Components attached during the pass join from the next frame (they have not started yet).
template <class Callback>
void ComponentRegistry::RunPass(Callback callback) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i].get();
        if (component->CanRunFrame()) callback(*component);
    }
}

void ComponentRegistry::RunFixedUpdate() {
    RunPass([](Component& component) { component.FixedUpdate(); });
}
void ComponentRegistry::RunUpdate() {
    RunPass([](Component& component) { component.Update(); });
}
void ComponentRegistry::RunLateUpdate() {
    RunPass([](Component& component) { component.LateUpdate(); });
}

void ComponentRegistry::Compact() {
    std::erase_if(components_, [](const auto& component) { return component->IsDestroyed(); });
}

void ComponentRegistry::Clear() {
    components_.clear();
    startQueue_.clear();
}

}  // namespace engine::detail
