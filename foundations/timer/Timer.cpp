/*
 * Runs timers by polling: Register queues a timer with the manager, whose frame pass calls Update
 * on each one and then drops those that are done. Each timer accumulates its own clock, and its
 * running time is that clock minus _startTime, so pausing and looping work by moving _startTime.
 * Cancelling a single timer only records its elapsed time; the list lets go of it at the end of a
 * pass.
 */
#include "foundations/timer/Timer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace Ridgefell {
namespace {

float EngineTime(bool realTime) {
    return realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}

// A failing callback is logged; the pass goes on with the other timers.
template <class Callback, class... Args>
void RunContained(const Callback& callback, Args... args) {
    if (!callback) return;
    try {
        callback(args...);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Timer callback failed: ") + error.what());
    } catch (...) {
        engine::Log::Error("Timer callback failed with an unknown error");
    }
}

}  // namespace

engine::Handle<Timer::TimerManager> Timer::_manager;

std::shared_ptr<Timer> Timer::Register(float duration, CompleteCallback onComplete,
                                       UpdateCallback onUpdate, bool isLooped, bool useRealTime,
                                       engine::Handle<engine::Component> autoDestroyOwner,
                                       float startingValue) {
    // The handle tests false once the manager has been destroyed, so the next registration looks
    // for another one or creates it.
    if (!_manager) {
        _manager = engine::FindFirstObjectByType<TimerManager>();
        if (!_manager) _manager = engine::SceneObject::Create("TimerManager")->AddComponent<TimerManager>();
    }
    auto timer = std::make_shared<Timer>(duration, std::move(onComplete), std::move(onUpdate),
                                         isLooped, useRealTime, std::move(autoDestroyOwner),
                                         startingValue);
    _manager->RegisterTimer(timer);
    return timer;
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Resume();
}

void Timer::CancelAllRegisteredTimers() {
    if (_manager) _manager->CancelAllTimers();
}

Timer::Timer(float duration, CompleteCallback onComplete, UpdateCallback onUpdate, bool isLooped,
             bool usesRealTime, engine::Handle<engine::Component> autoDestroyOwner,
             float startingValue)
    : duration(duration),
      isLooped(isLooped),
      _usesRealTime(usesRealTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _autoDestroyOwner(std::move(autoDestroyOwner)) {
    // Both fields start at the engine's present time, so the first GetWorldTime call adds only
    // what has passed since construction. This has to precede that call.
    _PreTime = _AccTime = EngineTime(_usesRealTime);
    // An empty handle and one whose owner was destroyed both test false. Without this flag a timer
    // registered with no owner would count as done at once.
    _hasAutoDestroyOwner = static_cast<bool>(_autoDestroyOwner);
    _startTime = _lastUpdateTime = GetWorldTime() + startingValue;
}

void Timer::Cancel(bool complete) {
    if (isDone()) return;
    // The elapsed time is read before the pause value is cleared, so a timer paused at 2 s of 5
    // records 2 s. Recording it also marks the timer as done before the callback runs, so a nested
    // Cancel returns at once.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
    if (complete) RunComplete();
}

void Timer::Pause() {
    if (isPaused() || isDone()) return;
    _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    if (!isPaused() || isDone()) return;
    _timeElapsedBeforePause.reset();
}

void Timer::SkipCurrentLoop() {
    if (!isLooped) return;
    _startTime = GetWorldTime();
    RunComplete();
}

float Timer::GetTimeElapsed() {
    if (_isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
    if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
    return GetWorldTime() - _startTime;
}

float Timer::GetTimeRemaining() { return duration - GetTimeElapsed(); }
float Timer::GetRatioComplete() { return GetTimeElapsed() / duration; }
float Timer::GetRatioRemaining() { return GetTimeRemaining() / duration; }

float Timer::GetWorldTime() {
    const float now = EngineTime(_usesRealTime);
    // Only the time since the last reading is scaled: with 10 s accumulated, 0.5 s passed and a
    // time scale of 2, the clock goes to 11 s. A changed scale applies to that whole unread
    // stretch.
    _AccTime += (now - _PreTime) * timeScale;
    _PreTime = now;
    return _AccTime;
}

float Timer::GetTimeDelta() { return GetWorldTime() - _lastUpdateTime; }

void Timer::Update() {
    if (isDone()) return;
    if (isPaused()) {
        // Moves the start along with the clock so that paused time does not count: a frame of 0.5
        // s puts the start 0.5 s later. _lastUpdateTime must follow, or the same stretch would be
        // added again next frame.
        _startTime += GetTimeDelta();
        _lastUpdateTime = GetWorldTime();
        return;
    }
    _lastUpdateTime = GetWorldTime();
    if (_onUpdate) RunUpdate(GetTimeElapsed());
    // The update callback may have cancelled the timer: its completion still comes this frame.
    if (GetWorldTime() >= GetFireTime()) {
        RunComplete();
        // Read after the callback, which can therefore end the repetition by clearing isLooped.
        // The next loop counts from now and not from the fire time: a 1 s loop noticed at 1.02 s
        // is next due at 2.02 s.
        if (isLooped)
            _startTime = GetWorldTime();
        else
            _isCompleted = true;
    }
}

void Timer::RunComplete() const { RunContained(_onComplete); }
void Timer::RunUpdate(float elapsed) const { RunContained(_onUpdate, elapsed); }

void Timer::TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
    _timersToAdd.push_back(std::move(timer));
}

void Timer::TimerManager::CancelAllTimers() {
    // Cancel(false) runs no callback, so nothing changes _timers during this loop. When a callback
    // calls this in mid-pass, _pass still keeps the timers alive, and those not yet stepped return
    // from Update as done.
    for (const auto& timer : _timers) timer->Cancel(false);
    _timers = {};
    _timersToAdd = {};
}

void Timer::TimerManager::UpdateAllTimers() {
    if (!_timersToAdd.empty()) {
        _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
        _timersToAdd.clear();
    }
    _pass.assign(_timers.begin(), _timers.end());
    for (const auto& timer : _pass) timer->Update();
    _pass.clear();
    std::erase_if(_timers, [](const std::shared_ptr<Timer>& timer) { return timer->isDone(); });
}

}  // namespace Ridgefell
