/*
 * Swaps the held texture and marks the mesh for rebuilding.
 */
#include "platform/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<RenderTexture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

}  // namespace engine
