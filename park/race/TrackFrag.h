#pragma once
// One stretch of a challenge race, built by the scripts: its kind ("Downhill", "Bend", "Jump",
// "Ladder" or "Slalom"; any other text is a stretch without rules), the stretch's own addition
// value and the timeline player that animates it. The player's object carries a signal receiver
// with at least four reactions and a child "people" with an animator. A plain record.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class TrackFrag {
public:
    TrackFrag() = default;

    std::string Type;
    // Acceleration addition of a downhill, technique addition of a bend, barrier addition of a
    // jump, ladder or slalom.
    float Value = 0.0f;
    engine::Handle<engine::TimelinePlayer> Director;
};

}  // namespace Ridgefell
