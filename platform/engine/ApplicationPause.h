#pragma once
// The application going to the background and coming back, as the platform reports it: every
// listener hears Report(true) when the application is paused and Report(false) when it
// resumes. A Listening object listens for as long as it lives, so a component that holds one
// as a member stops hearing when it is destroyed. Main thread only.

#include <functional>

#include "platform/engine/Event.h"

namespace engine {

class ApplicationPause {
public:
    ApplicationPause() = delete;

    class Listening {
    public:
        explicit Listening(std::function<void(bool paused)> listener);
        ~Listening();
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;

    private:
        ListenerId id_;
    };

    // The platform's report; raised to every listener in the order they began listening.
    static void Report(bool paused);

private:
    static Event<bool>& Changed();
};

}  // namespace engine
