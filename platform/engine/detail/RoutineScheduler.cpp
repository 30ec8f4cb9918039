/*
 * Runs coroutines for components from one wait to the next. Awaiting a wait type builds a
 * RoutineWait, await_suspend stores it in the routine's promise, and ResumeDue tests it there. The
 * scheduler owns the coroutine frames after Start, so stopping only marks an entry, and Sweep
 * destroys it when no routine is on the call stack. That keeps indices valid while routines start
 * or stop others.
 */
#include "platform/engine/detail/RoutineScheduler.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

namespace detail {

void RoutineAwaiter::await_suspend(Routine::Handle routine) {
    routine.promise().wait = std::move(wait);
}

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler instance;
    return instance;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    const RoutineId id{++lastId_};
    routines_.push_back({id, &owner, Handle<Component>::From(&owner), routine.Release()});
    // A routine that ends before its first wait is swept at once unless another is running; its id
    // then matches no entry.
    if (!Resume(routines_.size() - 1)) Sweep();
    return id;
}

void RoutineScheduler::Stop(RoutineId routine) {
    for (auto& entry : routines_)
        if (entry.id == routine) entry.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    bool any = false;
    for (auto& entry : routines_)
        if (entry.owner == &owner) any = entry.stopped = true;
    if (any) Sweep();
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) {
    // A wait begun in frame 10 is not due before frame 11, even for zero seconds.
    if (Time::frameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::ScaledTime: return Time::timeExact() >= wait.until;
        case RoutineWait::Kind::RealTime: return Time::realtimeExact() >= wait.until;
        case RoutineWait::Kind::Predicate: return !wait.predicate || wait.predicate();
    }
    return true;
}

bool RoutineScheduler::Resume(std::size_t index) {
    // Copied out, because the routine may start others and so reallocate routines_.
    Routine::Handle coroutine = routines_[index].coroutine;
    routines_[index].running = true;
    // A count rather than a flag, since a routine that starts another nests Resume.
    ++running_;
    coroutine.resume();
    --running_;
    // The list may have grown while the routine ran; entries keep their positions.
    routines_[index].running = false;
    if (!coroutine.done()) return true;
    if (auto error = coroutine.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("Routine stopped by an error: {}", failure.what()));
        } catch (...) {
            Log::Error("Routine stopped by an unknown error.");
        }
    }
    routines_[index].stopped = true;
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during the loop have already run to their first wait and are left for the
    // next call.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = routines_[i];
        if (entry.stopped) continue;
        // The handle no longer yields an owner, so the routine is marked for the sweep without
        // being resumed.
        if (!entry.ownerHandle) {
            entry.stopped = true;
            continue;
        }
        if (IsDue(entry.coroutine.promise().wait)) Resume(i);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine that is running (stopping itself, say) is freed by a later sweep.
    if (running_ > 0) return;
    std::erase_if(routines_, [](const Entry& entry) {
        if (!entry.stopped) return false;
        entry.coroutine.destroy();
        return true;
    });
}

void RoutineScheduler::Clear() {
    for (auto& entry : routines_) entry.coroutine.destroy();
    routines_.clear();
}

}  // namespace detail

namespace {
detail::RoutineAwaiter Waiting(detail::RoutineWait::Kind kind, double until,
                               std::function<bool()> predicate = {}) {
    return {{kind, Time::frameCount(), until, std::move(predicate)}};
}
}  // namespace

detail::RoutineAwaiter NextFrame::operator co_await() const {
    return Waiting(detail::RoutineWait::Kind::Frame, 0);
}
detail::RoutineAwaiter WaitForSeconds::operator co_await() const {
    // The deadline is fixed when the wait begins: at 10.0 with 2.5 seconds, it is 12.5.
    return Waiting(detail::RoutineWait::Kind::ScaledTime, Time::timeExact() + seconds);
}
detail::RoutineAwaiter WaitForSecondsRealtime::operator co_await() const {
    return Waiting(detail::RoutineWait::Kind::RealTime, Time::realtimeExact() + seconds);
}
detail::RoutineAwaiter WaitUntil::operator co_await() const {
    return Waiting(detail::RoutineWait::Kind::Predicate, 0, predicate);
}

}  // namespace engine
