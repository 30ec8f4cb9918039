#pragma once
// Frame-stepped routines: C++ coroutines that a component starts and the frame driver resumes
// once per frame after the updates. Inside one, `co_await` a wait:
//
//     Routine Blink() {
//         co_await NextFrame{};
//         co_await WaitForSeconds{0.5f};          // scaled game time
//         co_await WaitForSecondsRealtime{1.0f};  // real time, ignoring the time scale
//         co_await WaitUntil{[this] { return ready; }};
//     }
//
// A wait never ends in the frame in which it began.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
struct RoutineWait {
    enum class Kind { Frame, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::Frame;
    int frame = 0;      // frame count when the wait began
    double until = 0;   // end of a timed wait
    std::function<bool()> predicate;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() noexcept {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
// Fills in the wait of the suspending routine; the scheduler reads it on every frame.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::RoutineAwaiter operator co_await() const;
};
struct WaitForSeconds {
    float seconds;
    detail::RoutineAwaiter operator co_await() const;
};
struct WaitForSecondsRealtime {
    float seconds;
    detail::RoutineAwaiter operator co_await() const;
};
struct WaitUntil {
    std::function<bool()> predicate;
    detail::RoutineAwaiter operator co_await() const;
};

}  // namespace engine
