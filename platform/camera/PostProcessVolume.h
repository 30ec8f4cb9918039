#pragma once
// The post-processing of the view, as data (the headless runtime draws nothing): a volume
// component holds a profile of effect settings, shared by the volumes that use it. Of the
// effects only depth of field is kept, with the focus distance the game drives. Main thread;
// the volume lives with its scene object.
//
// Editor field: "depthOfField" ({"focusDistance": 10}): a profile with depth of field; without
// it the volume has no profile.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

struct DepthOfField {
    // World units from the camera to the sharpest plane.
    float focusDistance = 10.0f;
};

struct PostProcessProfile {
    // Null when the profile has no depth of field.
    std::shared_ptr<DepthOfField> depthOfField;
};

class PostProcessVolume : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::shared_ptr<PostProcessProfile> profile;
};

}  // namespace engine
