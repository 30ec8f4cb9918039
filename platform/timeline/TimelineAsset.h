#pragma once
// A timeline asset: a named sequence of outputs (tracks) over a duration, read from its asset
// file ({"$type": "TimelineAsset"}). Output 0 is the asset's own marker output, which players
// never bind. Immutable once read; shared by every player that plays it.
//
// File: {"$type": "TimelineAsset", "name": "Track1", "duration": 4.0, "outputs": [
//     {"name": "Markers", "kind": "marker"},
//     {"name": "People", "kind": "animation", "clips": [{"start": 0, "duration": 4, "state": "Ride",
//                                                       "from": [0,0,0], "to": [0,-2,10]}]},
//     {"name": "Effect", "kind": "activation", "clips": [{"start": 1, "duration": 0.5}]},
//     {"name": "Signals", "kind": "signal", "emitters": [{"time": 2.5, "signal": "GainMoney"}]},
//     {"name": "Props", "kind": "control", "clips": [{"start": 0, "duration": 1, "source": "Rider"}]}]}
// Animation clips play their "state" on the bound animator and may move its object's local
// position from "from" to "to"; activation clips keep the bound object active while they run;
// control clips do the same for the object that the player's reference "source" names.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace engine {

enum class TimelineOutputKind { Marker, Animation, Activation, Signal, Control };

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::string state;       // animation: the animator state to play
    std::string source;      // control: exposed name of the controlled object
    std::optional<Vector3> from, to;  // animation: local position path of the bound object

    bool Contains(double time) const { return time >= start && time < start + duration; }
};

struct SignalEmitter {
    double time = 0.0;
    std::string signal;  // the signal asset's name, which the receiver's reactions answer
};

struct TimelineOutput {
    std::string name;
    TimelineOutputKind kind = TimelineOutputKind::Marker;
    std::vector<TimelineClip> clips;
    std::vector<SignalEmitter> emitters;  // signal outputs, sorted by time
};

class TimelineAsset {
public:
    static constexpr const char* kAssetType = "TimelineAsset";

    TimelineAsset(std::string name, double duration, std::vector<TimelineOutput> outputs);

    // The asset in a loaded document of type "TimelineAsset"; null, logged, for another type or
    // malformed members.
    static std::shared_ptr<const TimelineAsset> FromDocument(const framework::AssetDocument& document);

    const std::string& name() const { return name_; }
    double duration() const { return duration_; }
    const std::vector<TimelineOutput>& outputs() const { return outputs_; }

private:
    std::string name_;
    double duration_;
    std::vector<TimelineOutput> outputs_;
};

}  // namespace engine
