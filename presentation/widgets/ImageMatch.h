#pragma once
// Makes the image of its own object cover its parent rectangle with the sprite's aspect kept:
// every frame the image is centred in the parent and sized to the parent's width (when the
// sprite is no wider than the parent) or height, the other side following the aspect. An image
// without a sprite size is left alone. Main thread; lives with its scene object.

#include "platform/engine/Component.h"

namespace Ridgefell {

class ImageMatch : public engine::Component {
protected:
    void Update() override;
};

}  // namespace Ridgefell
