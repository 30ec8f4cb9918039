#pragma once
// A UI image: a graphic showing a sprite over its rectangle (headless: the sprite is only held).
// It is also a raycast filter of its object; a plain image lets every point through, and
// subclasses narrow that (IsRaycastLocationValid). Main thread; lives with its scene object.
//
// Editor fields: those of Graphic.

#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RaycastFilter.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
public:
    const Handle<Sprite>& sprite() const { return sprite_; }
    void SetSprite(Handle<Sprite> sprite);
    // Gives the rectangle the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

private:
    Handle<Sprite> sprite_;
};

}  // namespace engine
