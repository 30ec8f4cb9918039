#pragma once
// The component that draws its object. The headless engine draws nothing, so what a renderer
// offers is whether it would draw (its enable switch), the box in the world that it would
// cover, and its material. Main thread; owned by its scene object.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    // The axis-aligned world box around what it draws; a renderer with nothing to draw has an
    // empty box at its object's position.
    virtual Bounds bounds() const;

    // The material that this renderer alone uses: made on first use as a copy of the shared one
    // (named "<name> (Instance)"), or a new material when there is none, and kept from then on.
    // Changes to it reach no other renderer.
    const std::shared_ptr<Material>& material();
    // The material as assigned, possibly shared with other renderers; null until one is.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
