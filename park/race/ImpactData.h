#pragma once
// The impact record that the scripts are offered beside the race skills. The game defines no
// field for it: scripts may make one and hand it around, and it carries nothing. Plain value.

namespace Ridgefell {

struct ImpactData {};

}  // namespace Ridgefell
