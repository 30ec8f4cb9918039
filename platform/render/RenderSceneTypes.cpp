/*
 * Hands both component types to the scene type registry when called; nothing here registers them
 * during static initialisation.
 */
#include "platform/render/RenderSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

void RegisterRenderSceneTypes() {
    framework::SceneTypeRegistry::Register<MeshRenderer>();
    framework::SceneTypeRegistry::Register<ParticleSystem>();
}

}  // namespace engine
