/*
 * Turns the volume's "depthOfField" field into a new profile; when the field is not an object, the
 * profile is left as it was.
 */
#include "platform/camera/PostProcessVolume.h"

#include <nlohmann/json.hpp>

#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

void PostProcessVolume::ReadEditorFields(const framework::SceneFields& fields) {
    nlohmann::json depthOfField;
    fields.Read("depthOfField", depthOfField);
    if (!depthOfField.is_object()) return;
    auto settings = std::make_shared<DepthOfField>();
    // A missing or non-numeric distance keeps the default of 10.
    if (const auto distance = depthOfField.find("focusDistance"); distance != depthOfField.end() && distance->is_number())
        settings->focusDistance = distance->get<float>();
    profile = std::make_shared<PostProcessProfile>();
    profile->depthOfField = std::move(settings);
}

}  // namespace engine
