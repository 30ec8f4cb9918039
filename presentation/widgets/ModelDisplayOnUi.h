#pragma once
// A camera that shows a 3D model in the interface: every instance renders into one shared
// render texture (`TEX`, texWidth x texHeight, 24-bit depth, made on first use, kept for the
// whole run) that a raw image shows. Setup instantiates the model template at a built-in
// resource path under `m_Container`, grey unless unlocked (the headless engine renders
// nothing, so the greyscale amount is only kept); later Setups add models beside earlier ones.
// A missing template logs "Do not find ----------- " + path. Main thread; lives with its object.
//
// Editor fields: "m_Container", "m_DirectionLight" (object references), "baseScreenW" (1080),
// "baseScreenH" (1920), "texWidth", "texHeight" (512), "baseCustomSize" (1.8).

#include <memory>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/render/RenderTexture.h"

namespace Ridgefell {

class ModelDisplayOnUi : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The shared texture; made at the first call (by the first instance that wakes).
    static const std::shared_ptr<engine::RenderTexture>& TEX(int width = 512, int height = 512);

    engine::Handle<engine::SceneObject> m_Container;
    engine::Handle<engine::SceneObject> m_DirectionLight;
    float baseScreenW = 1080.0f;
    float baseScreenH = 1920.0f;
    int texWidth = 512;
    int texHeight = 512;
    float baseCustomSize = 1.8f;
    float grayScaleAmount = 1.0f;

    // Instantiates the template at `path` (a built-in resource) under the container.
    void Setup(const std::string& path, bool isUnlock);
    void LightEnable(bool enable);
    const engine::Handle<engine::SceneObject>& modelObject() const { return m_ModelObject; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<engine::Camera> m_Camera;
    engine::Handle<engine::SceneObject> m_ModelObject;
};

}  // namespace Ridgefell
