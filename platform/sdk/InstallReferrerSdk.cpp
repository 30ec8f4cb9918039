/*
 * Keeps the listeners and the scripted referrer in one mutex-guarded state and answers each
 * request from a new thread. A request copies the listeners, text and delay into its thread, so
 * later changes do not reach an answer already on its way. WaitForAnswers joins these threads, and
 * Reset does so before it clears the state. One of the two must follow the last request before the
 * process ends, because destroying a joinable std::thread terminates the process.
 */
#include "platform/sdk/InstallReferrerSdk.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sdk {
namespace {

struct State {
    std::mutex lock;
    std::vector<InstallReferrerSdk::Listener> listeners;
    std::optional<std::string> referrer;
    double delaySeconds = 0.0;
    std::vector<std::thread> answers;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void InstallReferrerSdk::AddListener(Listener listener) {
    Record().Add("AddListener");
    State& state = TheState();
    const std::lock_guard guard(state.lock);
    state.listeners.push_back(std::move(listener));
}

void InstallReferrerSdk::ResponseInstallReferrer() {
    Record().Add("ResponseInstallReferrer");
    State& state = TheState();
    const std::lock_guard guard(state.lock);
    // Only the optional's presence counts, so an empty text is still answered.
    if (!state.referrer) return;
    // The thread works on copies and holds no lock, so a listener may call AddListener without
    // deadlock.
    state.answers.emplace_back([listeners = state.listeners, referrer = *state.referrer, delay = state.delaySeconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        for (const auto& listener : listeners)
            if (listener) listener(referrer);
    });
}

void InstallReferrerSdk::SetReferrer(std::optional<std::string> referrer, double delaySeconds) {
    State& state = TheState();
    const std::lock_guard guard(state.lock);
    state.referrer = std::move(referrer);
    state.delaySeconds = delaySeconds;
}

void InstallReferrerSdk::WaitForAnswers() {
    // Moved out under the lock but joined after it is released: a listener calling AddListener
    // needs that lock, and joining while holding it would deadlock.
    std::vector<std::thread> answers;
    {
        State& state = TheState();
        const std::lock_guard guard(state.lock);
        answers = std::move(state.answers);
        state.answers.clear();
    }
    for (std::thread& answer : answers) answer.join();
}

CallRecord& InstallReferrerSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void InstallReferrerSdk::Reset() {
    WaitForAnswers();
    State& state = TheState();
    const std::lock_guard guard(state.lock);
    state.listeners.clear();
    state.referrer.reset();
    state.delaySeconds = 0.0;
    Record().Clear();
}

}  // namespace sdk
