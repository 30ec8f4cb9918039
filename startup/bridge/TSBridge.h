#pragma once
// The callback hub: the one road from the park simulation back into the scripts. The scripts
// fill the static slots at start; park code asks through the operations below for area
// values, timings, capacities, scene objects and ride managers, and has the scripts show
// circles, progress bars and emotions. A slot holding a function of a disposed script
// environment counts as empty, so nothing calls into an environment after it was disposed.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "startup/bridge/CircleParam.h"
#include "startup/bridge/ProgressBarParam.h"

namespace BehaviorLogic {
class TSAction;
}

namespace Ridgefell {

class RideManager;

class TSBridge : public engine::Component {
public:
    using SceneObjectRef = engine::Handle<engine::SceneObject>;
    using TransformRef = engine::Handle<engine::Transform>;

    static inline std::function<SceneObjectRef(CircleParam)> CircleFunc;
    static inline std::function<void(ProgressBarParam)> ProgressBarAction;
    static inline std::function<void(TransformRef, std::string, float)> EmotionAction;
    // name, category, serial, subtype
    static inline std::function<int(std::string, std::string, int, std::string)> AreaIntFunc;
    // name, category, serial
    static inline std::function<int(std::string, std::string, int)> AreaRankIntFunc;
    // name, category, serial, subtype; answers "<value>_<flag>"
    static inline std::function<std::string(std::string, std::string, int, std::string)> AreaFloatFunc;
    static inline std::function<float(std::string)> GlobalFloatFunc;
    // category, serial
    static inline std::function<int(std::string, int)> WashCapacityIntFunc;
    // category, serial, subtype
    static inline std::function<int(std::string, int, std::string)> UpgradeIndexFunc;
    static inline std::function<SceneObjectRef(std::string, std::string, int, std::string)> AreaSceneObjectFunc;
    static inline std::function<engine::Handle<RideManager>(std::string, int)> RideManagerFunc;
    static inline std::function<float(std::string, int)> TimelineSpeedFunc;
    // script name, the script-implemented task: called by the task itself when it starts.
    static inline std::function<void(std::string, std::shared_ptr<BehaviorLogic::TSAction>)> TsScriptAction;

    // The display operations do nothing (Circle answers null) while their slot is empty.
    static SceneObjectRef Circle(BehaviorLogic::CircleType type, TransformRef follow, float time, bool isImmediately);
    static void ProgressBar(TransformRef follow, engine::Vector3 offset, float time, std::string icon);
    static void Emotion(TransformRef follow, std::string type, float time);

    // The scripts must fill these slots before any behaviour runs; an empty one is logged
    // once (until it is filled again) and answers 0, false or null.
    static int GetAreaIntData(std::string name, std::string category, int serial, std::string subtype);
    static int GetAreaRankIntData(std::string name, std::string category, int serial);
    // The script's "<value>_<flag>" answer: the value read with invariant number text and
    // whether the flag is exactly "true"; an answer without underscore has the flag false.
    static std::pair<float, bool> GetAreaFloatData(std::string name, std::string category, int serial,
                                                   std::string subtype);
    static float GetGlobalTime(std::string name);
    static int GeWashCapacity(std::string category, int serial);
    static float GetUpgradeIndex(std::string category, int serial, std::string subtype);
    static SceneObjectRef GetAreaSceneObjectData(std::string name, std::string category, int serial,
                                                 std::string subtype);
    static engine::Handle<RideManager> GetRideManager(std::string category, int serial);
    static float GetTimelineSpeed(std::string category, int serial);
};

}  // namespace Ridgefell
