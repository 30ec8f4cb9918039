#pragma once
// The truck advert's tap target: a press of the primary button (a touch on a phone) that is not
// over the interface and whose ray meets an advert button of this `Category` (ClickPopCategory.h)
// is offered to the scripts' predicate `action` with the button's own serial; only an accepted
// press plays the button's press, and its release the button's release. A refused press shows
// and raises nothing. `serial` is kept for the scripts. Main thread; lives with its scene
// object.
//
// Editor fields: "Category" ("Truck"), "serial" (0).

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/adverts/ClickPopCategory.h"

namespace Ridgefell {

class TruckClickPopAD : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    void RegisterEvent(std::function<bool(int)> action);

    int serial = 0;

protected:
    void Update() override;

private:
    engine::RaycastHit hit;
    std::string Category = "Truck";
    std::function<bool(int)> action;
    bool isClick = false;
    engine::Handle<ClickPopCategory> clickPopCategory;
};

}  // namespace Ridgefell
