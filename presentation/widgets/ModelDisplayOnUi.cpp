/*
 * Sizes a camera for the current screen and places model instances under a container. Waking finds
 * the camera and makes the shared texture, starting sets the camera's size from the fields, and
 * each setup adds one instance.
 */
#include "presentation/widgets/ModelDisplayOnUi.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"

namespace Ridgefell {

void ModelDisplayOnUi::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("m_Container", m_Container);
    fields.Read("m_DirectionLight", m_DirectionLight);
    fields.Read("baseScreenW", baseScreenW);
    fields.Read("baseScreenH", baseScreenH);
    fields.Read("texWidth", texWidth);
    fields.Read("texHeight", texHeight);
    fields.Read("baseCustomSize", baseCustomSize);
}

const std::shared_ptr<engine::RenderTexture>& ModelDisplayOnUi::TEX(int width, int height) {
    // The static is built once for all instances, so the first call fixes the size and the
    // arguments of later calls are ignored.
    static const auto texture = std::make_shared<engine::RenderTexture>(width, height, 24);
    return texture;
}

void ModelDisplayOnUi::Awake() {
    m_Camera = sceneObject().GetComponent<engine::Camera>();
    TEX(texWidth, texHeight);
}

void ModelDisplayOnUi::Start() {
    if (!m_Camera) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // With the defaults a 1080x1920 screen keeps 1.8; a 1440x1920 one gives 1.8 * 0.75 / 0.5625 =
    // 2.4.
    m_Camera->SetOrthographicSize(baseCustomSize * aspect / (baseScreenW / baseScreenH));
}

void ModelDisplayOnUi::Setup(const std::string& path, bool isUnlock) {
    // Set before the load, so it changes even when the template is missing, while m_ModelObject
    // then keeps the earlier model.
    grayScaleAmount = isUnlock ? 0.0f : 1.0f;
    const auto model = framework::AssetFiles::LoadBuiltin(path, "Prefab");
    if (!model) {
        engine::Log::Error("Do not find ----------- " + path);
        return;
    }
    m_ModelObject = framework::SceneFile::Instantiate(*model, m_Container ? &m_Container->transform() : nullptr);
}

void ModelDisplayOnUi::LightEnable(bool enable) {
    if (m_DirectionLight) m_DirectionLight->SetActive(enable);
}

}  // namespace Ridgefell
