/*
 * Runs an HTTP or HTTPS server on its own thread for tests, with a gate that holds handlers back,
 * and reserves a port that refuses connections. Start binds before it launches the thread, so Url
 * is meaningful only after Start. The gate's flag is shared between test and handler threads under
 * the mutex.
 */
#include "tests/platform/web/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace web_testing {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

LoopbackServer::LoopbackServer(const std::string& certificatePath, const std::string& keyPath)
    : server_(std::make_unique<httplib::SSLServer>(certificatePath.c_str(), keyPath.c_str())), scheme_("https") {
    if (!server_->is_valid()) throw std::runtime_error("the loopback https server cannot use its certificate");
}

LoopbackServer::~LoopbackServer() {
    // Must come before stop and join, which would otherwise wait for handlers held at the gate.
    OpenGate();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Polls up to 500 times 10 ms, 5 seconds in all.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!server_->is_running()) throw std::runtime_error("loopback server did not start");
}

std::string LoopbackServer::Url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::WaitAtGate(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Returns at once if the gate is already open, and it never closes again.
    gateChanged_.wait_for(lock, limit, [this] { return gateOpen_; });
}

void LoopbackServer::OpenGate() {
    {
        std::lock_guard lock(mutex_);
        gateOpen_ = true;
    }
    gateChanged_.notify_all();
}

ClosedPort::ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system pick a free one, which getsockname reads back.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot reserve a loopback port");
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { ::close(socket_); }

std::string ClosedPort::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace web_testing
