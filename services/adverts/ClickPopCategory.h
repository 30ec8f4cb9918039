#pragma once
// An advert button standing in the park (a cable-car or truck advert): its animator plays the
// press ("button_down", with the click particles) and release ("button_up") states, shows the
// advert's idle loop (bool "isIdle") and its progress ring (material float "_Progress"), and
// may show an "Infinity" marker. `Category` and `serial` name the advert for the tap targets
// (CableCarClickPopAD.h, TruckClickPopAD.h) that find a pressed button (AdvertPress.h).
// The parts are found under the first animator among its children when it wakes: the ring is
// the own material of the mesh renderer at "loading/pasted__pCube1", the click particles the
// particle system at "Button/OnceButton/GreenPortal (1)", the marker the object at "Infinity".
// A missing part leaves its field empty and the operations that use it skip it. Main thread;
// lives with its scene object.
//
// Editor fields: "Category", "serial" (0).

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace Ridgefell {

class ClickPopCategory : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    void PlayDown();
    void PlayUp();
    // The ring shows `progress`; the idle loop runs while it is above 0 (or not a number).
    void UpdateProgress(float progress);
    void IsIdle(bool bo);
    // The release pose at its end, running (Play) or frozen (Stop).
    void Play();
    void Stop();
    void SetInfinity(bool infinity);

    std::string Category;
    int serial = 0;
    engine::Handle<engine::Animator> anim;
    std::shared_ptr<engine::Material> circle;
    engine::Handle<engine::ParticleSystem> clickEffect;
    engine::Handle<engine::SceneObject> Infinity;

protected:
    void Awake() override;
};

}  // namespace Ridgefell
