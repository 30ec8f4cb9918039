#pragma once
// While it lives, SIGTERM, SIGINT and SIGHUP ask the frame loop to quit (Application::Quit),
// so that the normal teardown runs once; a second such signal ends the process at once (the
// default action). Restores the previous handlers when destroyed. Main thread only.

#include <csignal>

namespace app {

class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[3] = {};
};

}  // namespace app
