#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, listening on its own thread until the
// object goes away. Handlers are added before Start(). Made with a certificate and its key
// (PEM files) it speaks https.

#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace web_testing {

class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const std::string& certificatePath, const std::string& keyPath);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return *server_; }
    // Binds, starts listening and waits (a few seconds at most) until the server accepts.
    void Start();
    std::string Url(const std::string& path) const;

    // A gate that slow handlers wait at; released when the server stops.
    void WaitAtGate(std::chrono::milliseconds limit);
    void OpenGate();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable gateChanged_;
    bool gateOpen_ = false;
};

// A loopback port where nothing listens (bound, never listening) while the object lives.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    std::string Url(const std::string& path) const;

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace web_testing
