#pragma once
// Empties every data and display slot of the callback hub, so that a test leaves none of its
// script stand-ins behind.

#include "startup/bridge/TSBridge.h"

namespace testing_support {

inline void EmptyEveryBridgeSlot() {
    using Ridgefell::TSBridge;
    TSBridge::CircleFunc = nullptr;
    TSBridge::ProgressBarAction = nullptr;
    TSBridge::EmotionAction = nullptr;
    TSBridge::AreaIntFunc = nullptr;
    TSBridge::AreaRankIntFunc = nullptr;
    TSBridge::AreaFloatFunc = nullptr;
    TSBridge::GlobalFloatFunc = nullptr;
    TSBridge::WashCapacityIntFunc = nullptr;
    TSBridge::UpgradeIndexFunc = nullptr;
    TSBridge::AreaSceneObjectFunc = nullptr;
    TSBridge::RideManagerFunc = nullptr;
    TSBridge::TimelineSpeedFunc = nullptr;
}

}  // namespace testing_support
