#pragma once
// The scene component that gives its scene a navigation mesh: when it awakes it loads the mesh
// of its source asset (NavMeshLoader.h) and installs it in the navigation world; when it is
// destroyed it takes its mesh out again. Main thread; lives with its scene object. A missing or
// failed mesh is logged and leaves the scene without navigation.
//
// Editor fields: "source" (the source's asset path) and the build settings "agentRadius",
// "agentHeight", "maxClimb", "maxSlope", "cellSize", "cellHeight" (NavMeshSettings.h).

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshSurface : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;
    const std::shared_ptr<NavMesh>& mesh() const { return mesh_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string source_;
    NavMeshSettings settings_;
    std::shared_ptr<NavMesh> mesh_;
};

}  // namespace engine
