#pragma once
// The settings a navigation mesh is built with: the agent it is built for and the voxel size.
// Plain data; the defaults suit a person-sized agent.

#include <string>

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;          // highest step an agent walks up
    float maxSlope = 45.0f;         // steepest walkable slope, degrees
    float cellSize = 0.1f;          // voxel size across the ground
    float cellHeight = 0.02f;       // voxel size upwards: the error of the mesh's heights

    // Every setting as text, for the build cache's key.
    std::string KeyText() const;
};

}  // namespace engine
