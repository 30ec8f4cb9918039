#pragma once
// Tap to walk, for a character with a navigation agent and an animator: a press of the primary
// button whose ray from the main camera hits a collider plans a navigation path to the hit point
// (`Move(pos)` does the same for a given point), and the character walks the path's corners
// from the second one on. Each frame it turns towards the current corner, steps forward 4 units
// a second (scaled time) on the mesh and plays "PushBikeWalk" until it is within the agent's
// radius + 0.1 of the corner; after the last corner it stops the agent and plays "PushBikeIdle".
// The agent itself stays stopped from the start: this component moves it. Main thread; lives
// with its scene object.

#include <cstddef>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Ridgefell {

class ClickToSteer : public engine::Component {
public:
    // Walks towards `pos`; a point without a path changes nothing.
    void Move(const engine::Vector3& pos);

protected:
    void Start() override;
    void Update() override;

private:
    void Play(const char* state);
    // One frame's turn and step towards `corner`.
    void StepTowards(const engine::Vector3& corner);

    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Vector3> corners;
    std::size_t next = 0;
    bool walking = false;
};

}  // namespace Ridgefell
