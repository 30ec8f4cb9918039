#pragma once
// The area skill of the challenge race: finds the riders whose colliders (on layer "Challenge",
// on the object that holds the Rider) overlap a sphere around the skill's position. It changes no
// attribute itself. `m_Theta` and `m_Color` shape the editor's circle of radius `m_Radius`, which
// a headless run does not draw. Main thread; lives with its object.

#include <string>
#include <vector>

#include "park/race/Rider.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class MassSlowSkill : public engine::Component, public framework::EditorFields {
public:
    // Editor fields: "m_Radius", "m_Theta".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float m_Radius = 1.0f;  // the radius of the last query
    float m_Theta = 0.1f;   // angular step of the editor circle, radians
    engine::Color m_Color{1.0f, 0.0f, 0.0f, 1.0f};

    // Only for `type` "Scope": stores `scope` as the radius and lists the riders of every
    // overlapping collider in query order, once per collider, leaving out `player`'s own.
    // Any other type gives an empty list.
    std::vector<engine::Handle<Rider>> CheckTargetTourist(engine::Handle<engine::SceneObject> player,
                                                          const std::string& type, float scope);
};

}  // namespace Ridgefell
