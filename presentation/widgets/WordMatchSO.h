#pragma once
// The game's data assets: SOBase is their common base; WordMatchSO holds one keyframe curve
// ("Curve" in its asset, {"$type": "WordMatchSO", "Curve": [keys]}). Plain objects; main thread.

#include <memory>

#include "platform/animation/AnimationCurve.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace Ridgefell {

class SOBase {
public:
    virtual ~SOBase() = default;
};

}  // namespace Ridgefell

class WordMatchSO : public Ridgefell::SOBase {
public:
    engine::AnimationCurve Curve;

    // The asset's data, or null (logged) for an asset of another type or a curve that is not one.
    static std::shared_ptr<WordMatchSO> FromAsset(const framework::Asset& asset);
};
