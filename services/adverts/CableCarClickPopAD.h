#pragma once
// The cable-car advert's tap target: a press of the primary button (a touch on a phone) that is
// not over the interface and whose ray meets an advert button of this `Category`
// (ClickPopCategory.h) counts as this advert's press; the button plays its press when the
// scripts' predicate `action(serial)`, asked with this component's own `serial`, agrees. Every
// such press ends, at the release, with the button's release animation and `action1()`, also
// when the predicate refused it. `ColseClickAD()` is that release without the button. Main
// thread; lives with its scene object.
//
// Editor fields: "Category", "serial" (0).

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/adverts/ClickPopCategory.h"

namespace Ridgefell {

class CableCarClickPopAD : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    void RegisterEvent(std::function<bool(int)> action, std::function<void()> action1);
    void ColseClickAD();

    std::string Category;
    int serial = 0;

protected:
    void Update() override;

private:
    engine::RaycastHit hit;
    bool isClick = false;
    std::function<bool(int)> action;
    std::function<void()> action1;
    engine::Handle<ClickPopCategory> clickPopCategory;
};

}  // namespace Ridgefell
