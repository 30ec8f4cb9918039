#pragma once
// Waits, on a background thread, for a debugger to connect to a port on the loopback
// address (127.0.0.1 only). The environment polls Attached() on the main thread.

#include <atomic>
#include <thread>

namespace script {

class DebuggerListener {
public:
    DebuggerListener() = default;
    DebuggerListener(const DebuggerListener&) = delete;
    DebuggerListener& operator=(const DebuggerListener&) = delete;
    ~DebuggerListener();

    // False (logged) when the port cannot be bound.
    bool Start(int port);
    bool Attached() const { return attached_; }
    void Stop();

private:
    void Accept();

    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> attached_{false};
    int listenSocket_ = -1;
    int client_ = -1;
};

}  // namespace script
