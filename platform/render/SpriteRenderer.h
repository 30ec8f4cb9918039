#pragma once
// The renderer of a 2D sprite. Headless, what matters is its enable switch and its sorting
// order: of overlapping sprites, the one with the higher order is drawn on top. Main thread;
// owned by its scene object.

#include "platform/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
