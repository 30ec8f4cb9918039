#pragma once
// A timeline's outputs by stream name and a timeline player's playback speed. Stateless; main
// thread.

#include <string>

#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"

class TimelineAssetExtension {
public:
    // The first of the asset's outputs named exactly `key`; when none is, logs an error and
    // answers an empty output.
    static engine::TimelineOutput GetOutPut(const engine::TimelineAsset& self, const std::string& key);
};

class TimelineExtension {
public:
    // The speed of the player's root playable (ignored while its graph is not valid).
    static void SetSpeed(engine::TimelinePlayer& self, float speed);
};
