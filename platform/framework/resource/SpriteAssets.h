#pragma once
// The sprites of sprite assets ({"$type": "Sprite", "size": [width, height]}, pixels): one
// sprite per asset path, named after the path's last part, made on first request and kept for
// the whole run (loads of the same path share it). Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace framework {

class SpriteAssets {
public:
    SpriteAssets() = delete;
    // The asset's sprite; empty for a null asset or one of another type (logged).
    static engine::Handle<engine::Sprite> Of(const Asset& asset);
};

}  // namespace framework
