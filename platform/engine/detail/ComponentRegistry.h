#pragma once
// Every live component in attach order, and the per-frame passes over them. Passes run over the
// components registered when the pass began; the list is compacted once per frame.

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine::detail {

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Register(std::shared_ptr<Component> component);
    // Start runs at the beginning of the next frame unless the component stops running first.
    void QueueStart(Component& component);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Drops destroyed components, in one pass.
    void Compact();
    void Clear();
    std::size_t size() const { return components_.size(); }

private:
    template <class Callback>
    void RunPass(Callback callback);

    std::vector<std::shared_ptr<Component>> components_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> starting_;
};

}  // namespace engine::detail
