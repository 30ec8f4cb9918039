#pragma once
// Draws the mesh of the MeshFilter on its object (headless: nothing is drawn). Its bounds are
// the mesh's box carried into the world by the object's transform (the box around its eight
// moved corners); without a filter or a mesh, the empty box at the object's position. Read at
// the call. Main thread; owned by its scene object.

#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

}  // namespace engine
