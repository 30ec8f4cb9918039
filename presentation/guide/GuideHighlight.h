#pragma once
// One hole of the tutorial overlay over a target element: when it starts it spans the whole
// screen diagonal and shrinks over `scaleDuration` (unscaled) to the square around its own
// size, then switches its child "Mask" image off; every frame it is centred on its target and
// given the target's size (while the shrink runs, the shrink sets the size). A hole over a world
// object also moves to its target's world position. It takes no pointer hits itself. Main
// thread; lives with its scene object.

#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class GuideHighlight : public engine::Image {
public:
    float scaleDuration = 0.1f;
    engine::Handle<engine::RectTransform> target;
    bool targetIsRender = false;

    // True when its rectangle holds the screen point, seen through `eventCamera`.
    bool HitTest(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { AnimaTween.Kill(); }

private:
    engine::Handle<engine::RectTransform> rt;
    engine::Handle<engine::Image> mask;
    engine::Tween AnimaTween;
};
