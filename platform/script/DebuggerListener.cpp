/*
 * Opens a TCP listener on the loopback address and lets a background thread wait for one client.
 * Start() prepares the socket and launches the thread; Accept() runs there until a client connects
 * or stop_ is set. Stop() joins the thread before it touches the descriptors, and also serves as
 * clean-up for a failed Start() and for destruction.
 */
#include "platform/script/DebuggerListener.h"

#include "platform/engine/Log.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace script {

DebuggerListener::~DebuggerListener() { Stop(); }

bool DebuggerListener::Start(int port) {
    Stop();
    listenSocket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int reuse = 1;
    if (listenSocket_ < 0 || port <= 0 || port > 65535 ||
        setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(listenSocket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenSocket_, 1) != 0) {
        engine::Log::Error("debugger: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno));
        Stop();
        return false;
    }
    engine::Log::Info("debugger: waiting on 127.0.0.1:" + std::to_string(port));
    stop_ = false;
    attached_ = false;
    thread_ = std::thread([this] { Accept(); });
    return true;
}

void DebuggerListener::Accept() {
    pollfd waiting{listenSocket_, POLLIN, 0};
    while (!stop_) {
        // The 50 ms timeout bounds the wait: without it an idle thread would not see stop_, and
        // the join in Stop() would hang.
        if (poll(&waiting, 1, 50) <= 0 || !(waiting.revents & POLLIN)) continue;
        const int client = accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Stored before attached_, so whoever sees attached_ true comes after a finished write.
        client_ = client;
        attached_ = true;
        return;
    }
}

void DebuggerListener::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (client_ >= 0) close(client_);
    if (listenSocket_ >= 0) close(listenSocket_);
    client_ = listenSocket_ = -1;
}

}  // namespace script
