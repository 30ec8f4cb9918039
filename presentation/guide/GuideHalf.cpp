/*
 * Wraps one run of a timeline: StartRide stores the callbacks, hooks the player's events and
 * plays; the played event applies the speed, and the stopped event unhooks and reports the end.
 * The three moment methods just forward to the stored callbacks and do nothing when one is empty.
 */
#include "presentation/guide/GuideHalf.h"

namespace Ridgefell {

void GuideHalf::StartRide(const engine::Handle<engine::SceneObject>&, float speed, std::function<void()> showRidingLevel,
                          std::function<void()> gainMoney, std::function<void()> showResult,
                          std::function<void()> finish) {
    speedMultiplier = speed;
    // The parameters hide the members of the same name, hence `this->`.
    this->showRidingLevel = std::move(showRidingLevel);
    this->gainMoney = std::move(gainMoney);
    this->showResult = std::move(showResult);
    this->finish = std::move(finish);
    playable = sceneObject().GetComponent<engine::TimelinePlayer>();
    // The callbacks are already stored, so the moment methods work without a player, but nothing
    // plays and `finish` is not called.
    if (!playable) return;
    // Removing first keeps a repeated StartRide at one registration per event; two would call
    // `finish` twice.
    playable->played().RemoveListener(listener_);
    playable->stopped().RemoveListener(listener_);
    // Hooked up before Play, so that the start of this run reaches OnPlayed.
    playable->played().AddListener(listener_, [this](engine::TimelinePlayer* player) { OnPlayed(player); });
    playable->stopped().AddListener(listener_, [this](engine::TimelinePlayer* player) { OnStopped(player); });
    playable->Play();
}

void GuideHalf::OnPlayed(engine::TimelinePlayer* player) {
    if (player->isGraphValid()) player->SetRootSpeed(speedMultiplier);
}

void GuideHalf::OnStopped(engine::TimelinePlayer* player) {
    // Unhooked before `finish`, which may start another ride: removing afterwards would take away
    // the new ride's listeners.
    player->played().RemoveListener(listener_);
    player->stopped().RemoveListener(listener_);
    if (finish) finish();
}

void GuideHalf::ShowRidingLevel() {
    if (showRidingLevel) showRidingLevel();
}

void GuideHalf::GainMoney() {
    if (gainMoney) gainMoney();
}

void GuideHalf::ShowResult() {
    if (showResult) showResult();
}

}  // namespace Ridgefell
