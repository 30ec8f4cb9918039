/*
 * Makes the services' components known to the scene-file type registry, one Register call per
 * type.
 */
#include "services/scene/ServicesSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "services/adverts/CableCarClickPopAD.h"
#include "services/adverts/ClickPopCategory.h"
#include "services/adverts/PopAdPlane.h"
#include "services/adverts/PopAdTraffic.h"
#include "services/adverts/TruckClickPopAD.h"
#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/queues/MessageManager.h"
#include "services/review/GoogleInAppReview.h"
#include "services/segmentation/UserCategoryManager.h"
#include "services/supportdesk/SupportDeskHelper.h"

namespace Ridgefell {

// Has to run before a scene file that uses one of these types is read. A new services component
// that scene files use needs its own line here and its include above. The calls pass nothing to
// one another; MessageManager is written with its namespace because it lives in Vostra, not in
// Ridgefell.
void RegisterServicesSceneTypes() {
    framework::SceneTypeRegistry::Register<UserCategoryManager>();
    framework::SceneTypeRegistry::Register<Vostra::MessageManager>();
    framework::SceneTypeRegistry::Register<PopAdPlane>();
    framework::SceneTypeRegistry::Register<PopAdTraffic>();
    framework::SceneTypeRegistry::Register<ClickPopCategory>();
    framework::SceneTypeRegistry::Register<CableCarClickPopAD>();
    framework::SceneTypeRegistry::Register<TruckClickPopAD>();
    framework::SceneTypeRegistry::Register<AnalyticsMessageQueue>();
    framework::SceneTypeRegistry::Register<GoogleInAppReview>();
    framework::SceneTypeRegistry::Register<SupportDeskHelper>();
}

}  // namespace Ridgefell
