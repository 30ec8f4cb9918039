/*
 * Follows a press on an advert button from mouse down to release. The down step remembers the
 * button that was hit and sets a flag; the release uses both, so it reaches that button even if
 * the pointer has moved away.
 */
#include "services/adverts/CableCarClickPopAD.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/Collider.h"
#include "presentation/input/InterfaceUnderPointer.h"
#include "services/adverts/AdvertPress.h"

namespace Ridgefell {

void CableCarClickPopAD::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Category", Category);
    fields.Read("serial", serial);
}

void CableCarClickPopAD::RegisterEvent(std::function<bool(int)> action, std::function<void()> action1) {
    this->action = std::move(action);
    this->action1 = std::move(action1);
}

void CableCarClickPopAD::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (IsPointerOverInterface()) return;
        if (CastAtAdvertLayer(hit)) {
            clickPopCategory = hit.collider->sceneObject().GetComponentInParent<ClickPopCategory>();
            // Several adverts can share the layer, so a hit on another category is not taken as a
            // press.
            if (clickPopCategory && clickPopCategory->Category == Category) {
                isClick = true;
                if (action && action(serial)) clickPopCategory->PlayDown();
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && isClick) ColseClickAD();
}

void CableCarClickPopAD::ColseClickAD() {
    if (clickPopCategory) clickPopCategory->PlayUp();
    if (action1) action1();
    // Clearing the flag keeps a later mouse release from ending the same press twice.
    isClick = false;
}

}  // namespace Ridgefell
