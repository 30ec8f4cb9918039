/*
 * Turns a press on a matching advert button into a question to the registered predicate and
 * animates the button if the answer is yes. Update handles press and release separately, and
 * isClick with clickPopCategory carries an accepted press over to the release.
 */
#include "services/adverts/TruckClickPopAD.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/Collider.h"
#include "presentation/input/InterfaceUnderPointer.h"
#include "services/adverts/AdvertPress.h"

namespace Ridgefell {

void TruckClickPopAD::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Category", Category);
    fields.Read("serial", serial);
}

// The parameter hides the member of the same name, hence `this->`. A later call replaces the
// predicate, and an empty one makes every press refused.
void TruckClickPopAD::RegisterEvent(std::function<bool(int)> action) { this->action = std::move(action); }

void TruckClickPopAD::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (IsPointerOverInterface()) return;
        if (CastAtAdvertLayer(hit)) {
            clickPopCategory = hit.collider->sceneObject().GetComponentInParent<ClickPopCategory>();
            // The order matters: the predicate is asked last, so it never hears of a button of
            // another category.
            if (clickPopCategory && clickPopCategory->Category == Category && action &&
                action(clickPopCategory->serial)) {
                isClick = true;
                clickPopCategory->PlayDown();
            }
        }
    }
    // Without isClick, the release of a refused press would play the button's release too.
    if (engine::Input::GetMouseButtonUp(0) && isClick) {
        if (clickPopCategory) clickPopCategory->PlayUp();
        isClick = false;
    }
}

}  // namespace Ridgefell
