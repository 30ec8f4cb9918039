/*
 * Gives the default empty box and manages the switch from a shared material to a private copy,
 * with ownsMaterial_ recording which one is held.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Transform.h"

namespace engine {

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3()); }

const std::shared_ptr<Material>& Renderer::material() {
    if (!ownsMaterial_) {
        // The copy replaces the shared pointer, so sharedMaterial() returns it from now on.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_, sharedMaterial_->name() + " (Instance)")
                                          : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // Makes the next material() call copy again, so the newly assigned material is not changed
    // through it.
    ownsMaterial_ = false;
}

}  // namespace engine
