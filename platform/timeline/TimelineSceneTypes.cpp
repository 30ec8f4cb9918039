/*
 * Puts timelines into the engine's scene loading and frame loop: both component types become known
 * to the registry, and the Timelines stage calls AdvanceAll.
 */
#include "platform/timeline/TimelineSceneTypes.h"

#include "platform/engine/FrameStages.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelinePlayer.h"

namespace engine {

void RegisterTimelineSceneTypes() {
    framework::SceneTypeRegistry::Register<TimelinePlayer>();
    framework::SceneTypeRegistry::Register<SignalReceiver>();
    FrameStages::Set(FrameStage::Timelines, &TimelinePlayer::AdvanceAll);
}

}  // namespace engine
