#pragma once
// Delays and repeats on the frame clock. A timer waits `duration` seconds on its own clock
// (scaled game time or real time since start-up, times its own time scale), calls its update
// callback every frame with the elapsed time and its completion callback when the duration has
// passed, then ends or starts over. One TimerManager component steps every timer once a frame;
// the first registration finds it in the scene or creates it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class Timer {
public:
    class TimerManager;

    using CompleteCallback = std::function<void()>;
    using UpdateCallback = std::function<void(float)>;

    // Ensures the manager exists, then registers a new timer; it takes part from the next
    // per-frame pass. A positive startingValue postpones the start by that many seconds.
    static std::shared_ptr<Timer> Register(float duration, CompleteCallback onComplete,
                                           UpdateCallback onUpdate = {}, bool isLooped = false,
                                           bool useRealTime = false,
                                           engine::Handle<engine::Component> autoDestroyOwner = {},
                                           float startingValue = 0.0f);

    // Null timers are ignored; Cancel does not run the completion callback.
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void Pause(const std::shared_ptr<Timer>& timer);
    static void Resume(const std::shared_ptr<Timer>& timer);
    // Cancels every active timer of the live manager; never creates a manager.
    static void CancelAllRegisteredTimers();

    Timer(float duration, CompleteCallback onComplete, UpdateCallback onUpdate, bool isLooped,
          bool usesRealTime, engine::Handle<engine::Component> autoDestroyOwner,
          float startingValue = 0.0f);

    float duration = 0.0f;
    bool isLooped = false;
    float timeScale = 1.0f;

    bool isCompleted() const { return _isCompleted; }
    bool usesRealTime() const { return _usesRealTime; }
    bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool isDone() const { return _isCompleted || isCancelled() || isOwnerDestroyed(); }

    void Cancel(bool complete = false);
    void Pause();
    void Resume();
    // Looped timers only: restarts the current run and runs the completion callback, whatever
    // the pause or cancel state.
    void SkipCurrentLoop();

    // Every query reads, and so advances, the timer's clock.
    float GetTimeElapsed();
    float GetTimeRemaining();
    float GetRatioComplete();
    float GetRatioRemaining();

private:
    bool isOwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }
    float GetWorldTime();
    float GetFireTime() const { return _startTime + duration; }
    float GetTimeDelta();
    void Update();
    void RunComplete() const;
    void RunUpdate(float elapsed) const;

    static engine::Handle<TimerManager> _manager;

    bool _isCompleted = false;
    bool _usesRealTime = false;
    CompleteCallback _onComplete;
    UpdateCallback _onUpdate;
    float _startTime = 0.0f;
    float _lastUpdateTime = 0.0f;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    engine::Handle<engine::Component> _autoDestroyOwner;
    bool _hasAutoDestroyOwner = false;
    float _PreTime = 0.0f;
    float _AccTime = 0.0f;
};

// Steps every registered timer once a frame. Its destruction (with its scene) cancels the
// active timers without completion callbacks.
class Timer::TimerManager : public engine::Component {
public:
    void RegisterTimer(std::shared_ptr<Timer> timer);
    void CancelAllTimers();

protected:
    void Update() override { UpdateAllTimers(); }
    void OnDestroy() override { CancelAllTimers(); }

private:
    void UpdateAllTimers();

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _timersToAdd;
    // The timers of the pass being run, kept apart so that callbacks may register, cancel or
    // cancel all while it runs; reused from frame to frame.
    std::vector<std::shared_ptr<Timer>> _pass;
};

}  // namespace Ridgefell
