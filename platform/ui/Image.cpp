/*
 * Holds the sprite of an image and can size the element to it.
 */
#include "platform/ui/Image.h"

namespace engine {

void Image::SetSprite(Handle<Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const auto element = rectTransform();
    if (!sprite_ || !element) return;
    // The bracket is the size contributed by the anchors' spread. With a 64 wide sprite, a
    // rectangle of 150 and a size delta of 50, the spread is 100, so the delta becomes -36.
    element->SetSizeDelta(sprite_->size() - (element->rect().size() - element->sizeDelta()));
}

bool Image::IsRaycastLocationValid(const Vector2&, const Camera*) const { return true; }

}  // namespace engine
