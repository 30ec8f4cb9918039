#pragma once
// A UI graphic showing a texture (headless: the texture is only held), such as a camera's render
// texture. Main thread; lives with its scene object.
//
// Editor fields: those of Graphic.

#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<RenderTexture> texture);

private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
