/*
 * Fills a curve from a scene field, assigning it only when parsing the keys yields a curve.
 */
#include "platform/animation/CurveField.h"

namespace engine {

void ReadCurveField(const framework::SceneFields& fields, const char* name, AnimationCurve& curve) {
    nlohmann::json keys;
    fields.Read(name, keys);
    if (keys.is_null()) return;
    if (auto read = AnimationCurve::FromJson(keys, name)) curve = std::move(*read);
}

}  // namespace engine
