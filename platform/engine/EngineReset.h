#pragma once
// Returns the engine to the state of a fresh start: every scene unloaded at once (their
// components see OnDisable and OnDestroy), the kept objects included, no routines, timed
// calls or pending destroys, time facts restarted on a steady clock, layers as defined by
// default, screen facts at their defaults, no pointer input. Tests call it between cases.

namespace engine {

void ResetEngine();

}  // namespace engine
