#include "platform/ui/Image.h"

namespace engine {

void Image::SetSprite(Handle<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

bool Image::IsRaycastLocationValid(const Vector2&, const Camera*) const { return true; }

}  // namespace engine
