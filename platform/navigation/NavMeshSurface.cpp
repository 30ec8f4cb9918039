/*
 * Loads a navigation mesh from the editor's source and settings, then shares ownership of it with
 * the navigation world until it is replaced or cleared.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/framework/scenefile/SceneFields.h"
#include "platform/navigation/NavMeshLoader.h"
#include "platform/navigation/NavWorld.h"

namespace engine {

void NavMeshSurface::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("source", source_);
    fields.Read("agentRadius", settings_.agentRadius);
    fields.Read("agentHeight", settings_.agentHeight);
    fields.Read("maxClimb", settings_.maxClimb);
    fields.Read("maxSlope", settings_.maxSlope);
    fields.Read("cellSize", settings_.cellSize);
    fields.Read("cellHeight", settings_.cellHeight);
}

void NavMeshSurface::Awake() {
    mesh_ = NavMeshLoader::Load(source_, settings_);
    if (mesh_) NavWorld::SetMesh(mesh_);
}

void NavMeshSurface::OnDestroy() {
    // Another surface may have installed its mesh since, so the world is cleared only while it
    // still holds this one.
    if (mesh_ && NavWorld::mesh() == mesh_) NavWorld::SetMesh(nullptr);
    mesh_.reset();
}

}  // namespace engine
