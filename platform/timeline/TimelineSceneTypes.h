#pragma once
// Registers the timeline components in the scene-type registry and the timeline stage of the
// frame (FrameStages.h). Main thread, at start-up; calling it again changes nothing.

namespace engine {

void RegisterTimelineSceneTypes();

}  // namespace engine
