#pragma once
// Plays the tutorial ride's timeline (the player on its own object) at a speed the scripts give,
// and reports the ride's moments to them: the timeline's signal receivers (or the scripts) call
// ShowRidingLevel, GainMoney and ShowResult, and the end of the play calls `finish`. Main
// thread; lives with its scene object.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

class GuideHalf : public engine::Component {
public:
    engine::Handle<engine::TimelinePlayer> playable;
    std::function<void()> showRidingLevel;
    std::function<void()> gainMoney;
    std::function<void()> showResult;
    std::function<void()> finish;
    float speedMultiplier = 1.0f;

    // Plays the timeline at `speed`; `tourist` is not used.
    void StartRide(const engine::Handle<engine::SceneObject>& tourist, float speed, std::function<void()> showRidingLevel,
                   std::function<void()> gainMoney, std::function<void()> showResult, std::function<void()> finish);
    void ShowRidingLevel();
    void GainMoney();
    void ShowResult();

private:
    void OnPlayed(engine::TimelinePlayer* player);
    void OnStopped(engine::TimelinePlayer* player);

    engine::ListenerId listener_ = engine::ListenerId::New();
};

}  // namespace Ridgefell
