/*
 * Turns a loaded asset into a curve object after checking its type.
 */
#include "presentation/widgets/WordMatchSO.h"

#include "platform/engine/Log.h"

std::shared_ptr<WordMatchSO> WordMatchSO::FromAsset(const framework::Asset& asset) {
    if (!asset || asset->type != "WordMatchSO") {
        engine::Log::Warning("Not a WordMatchSO asset: " + (asset ? asset->path : std::string("null")));
        return nullptr;
    }
    auto data = std::make_shared<WordMatchSO>();
    const auto curve = asset->fields.find("Curve");
    // A missing curve still gives an object, with a default curve; one that cannot be parsed gives
    // null.
    if (curve == asset->fields.end()) return data;
    auto keys = engine::AnimationCurve::FromJson(*curve, asset->path);
    if (!keys) return nullptr;
    data->Curve = std::move(*keys);
    return data;
}
