#include "park/dispatch/PathAnimationCurve.h"

#include <nlohmann/json.hpp>

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

namespace {

void ReadCurve(const framework::SceneFields& fields, const char* name, engine::AnimationCurve& curve) {
    nlohmann::json keys;
    fields.Read(name, keys);
    if (keys.is_null()) return;
    if (auto read = engine::AnimationCurve::FromJson(keys, name)) curve = std::move(*read);
}

}  // namespace

void PathAnimationCurve::ReadEditorFields(const framework::SceneFields& fields) {
    ReadCurve(fields, "accelerateForwardCurve", accelerateForwardCurve);
    ReadCurve(fields, "decelerateForwardCurve", decelerateForwardCurve);
    ReadCurve(fields, "decelerateBackCurve", decelerateBackCurve);
}

}  // namespace Ridgefell
