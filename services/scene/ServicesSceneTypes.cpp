#include "services/scene/ServicesSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "services/analytics/AnalyticsMessageQueue.h"
#include "services/queues/MessageManager.h"
#include "services/review/GoogleInAppReview.h"
#include "services/segmentation/UserCategoryManager.h"
#include "services/supportdesk/SupportDeskHelper.h"

namespace Ridgefell {

void RegisterServicesSceneTypes() {
    framework::SceneTypeRegistry::Register<UserCategoryManager>();
    framework::SceneTypeRegistry::Register<Vostra::MessageManager>();
    framework::SceneTypeRegistry::Register<AnalyticsMessageQueue>();
    framework::SceneTypeRegistry::Register<GoogleInAppReview>();
    framework::SceneTypeRegistry::Register<SupportDeskHelper>();
}

}  // namespace Ridgefell
