#pragma once
// Plays one timeline asset on a scene object: binds each output to an engine object, advances
// once per frame in the engine's timeline stage (FrameStages.h) on game or unscaled time, and
// applies the clips to the bound objects. Signals whose time lies in (previous, new] fire once,
// in time order, through the signal output's bound SignalReceiver; a Stop (or a new Play) made
// by a reaction ends that frame's signals. A root speed of 0 holds the time and fires nothing.
//
// Played handlers run inside Play; stopped handlers run synchronously inside Stop, which the
// natural end (time reaching the duration) and a script's Stop both go through. The graph is
// valid from Play to Stop; speed changes need a valid graph. Main thread; the player lives with
// its scene object, and a destroyed bound object simply stops being driven.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/timeline/TimelineAsset.h"

namespace engine {

enum class TimelineUpdateMode { GameTime, UnscaledGameTime };

class TimelinePlayer : public Component, public framework::EditorFields {
public:
    TimelinePlayer() = default;
    // Editor field: "asset" ({"$asset": the timeline's asset path}).
    void ReadEditorFields(const framework::SceneFields& fields) override;

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    // Changing the asset stops a playing graph (without the stopped handlers: the old asset's
    // play was not stopped by anyone) and clears the bindings.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    // Output `index` of the asset (0 is its marker output and is never bound). An empty handle
    // unbinds; an index outside the outputs is ignored.
    void SetGenericBinding(int outputIndex, Handle<Object> object);
    Handle<Object> GetGenericBinding(int outputIndex) const;
    // The object that control clips name by `exposedName`.
    void SetReferenceValue(const std::string& exposedName, Handle<Object> object);
    Handle<Object> GetReferenceValue(const std::string& exposedName) const;

    // From time 0; without an asset nothing happens.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Applies the clips at the current time without firing signals.
    void Evaluate();

    double time() const { return time_; }
    void SetTime(double time) { time_ = time; }
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    bool isGraphValid() const { return graphValid_; }
    bool isPaused() const { return paused_; }
    // Speed of the root playable; 1 at every Play. Ignored while the graph is not valid.
    double GetRootSpeed() const { return speed_; }
    void SetRootSpeed(double speed);
    TimelineUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(TimelineUpdateMode mode) { updateMode_ = mode; }

    Event<TimelinePlayer*>& played() { return played_; }
    Event<TimelinePlayer*>& stopped() { return stopped_; }

    // The timeline stage: advances every running player. Called by the frame driver.
    static void AdvanceAll(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float deltaTime);
    // Applies the clips at `time_`; with `fireFrom`, fires the signals in (fireFrom, time_].
    void Apply(const double* fireFrom);

    std::shared_ptr<const TimelineAsset> asset_;
    std::vector<Handle<Object>> bindings_;
    std::unordered_map<std::string, Handle<Object>> references_;
    double time_ = 0.0;
    double speed_ = 1.0;
    bool graphValid_ = false;
    bool paused_ = false;
    unsigned playCount_ = 0;  // rises at every Play and Stop, so a reaction's Stop ends a frame
    TimelineUpdateMode updateMode_ = TimelineUpdateMode::GameTime;
    Event<TimelinePlayer*> played_;
    Event<TimelinePlayer*> stopped_;
};

}  // namespace engine
