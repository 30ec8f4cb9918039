/*
 * Plays the save service over HTTP for the tests. The constructor sets up one handler per path and
 * then starts the server; each handler hands a default body to Serve, which records the request,
 * looks up the behaviour set for its path and sends the reply. Handlers run on the server's
 * threads while the test sets behaviours and reads results, so the stored file, the request list
 * and the behaviours are touched only under mutex_. That mutex is not recursive, so no method may
 * call another locking one while holding it.
 */
#include "tests/persistence/cloud/SaveServiceFake.h"

#include <chrono>

namespace cloud_testing {
namespace {

// The address goes into the JSON text unescaped, so it must not contain quotes or backslashes.
std::string AddressReply(const std::string& address) {
    return R"({"code":0,"msg":"ok","res":")" + address + R"("})";
}

}  // namespace

SaveServiceFake::SaveServiceFake() {
    auto& routes = server_.Routes();
    // One request per connection, so that the server stops at once when a test ends.
    routes.set_keep_alive_max_count(1);
    routes.Get("/v1/upload", [this](const httplib::Request& request, httplib::Response& response) {
        // Url is called for each request, when the server is already running, and not while the
        // routes are being set up.
        Serve(request, response, AddressReply(Url("/files/upload")));
    });
    routes.Put("/files/upload", [this](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock must end before Serve, which takes the same mutex and would otherwise
            // deadlock. The body is stored before the behaviour is looked up, so a PUT that is
            // answered with an error still replaces the stored file.
            std::lock_guard lock(mutex_);
            storedFile_ = request.body;
        }
        Serve(request, response, "");
    });
    routes.Post("/v1/upload/complete", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, "");
    });
    routes.Get("/v1/download", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, AddressReply(Url("/files/save")));
    });
    routes.Get("/files/save", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, StoredFile());
    });
    routes.Get("/v1/get_info", [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, R"({"code":0,"msg":"ok","res":{"utime":1700000000.75}})");
    });
    // Started last, so that no request can arrive before its route exists.
    server_.Start();
}

void SaveServiceFake::Serve(const httplib::Request& request, httplib::Response& response, std::string defaultBody) {
    Behaviour behaviour;
    {
        std::lock_guard lock(mutex_);
        SeenRequest seen{request.method, request.path, {}, std::nullopt, request.body};
        for (const auto& [name, value] : request.params) seen.params.emplace(name, value);
        if (request.has_header("debug")) seen.debugHeader = request.get_header_value("debug");
        // Recorded before any stall or failure, so Requests() and Paths() also list the requests
        // that went wrong.
        seen_.push_back(std::move(seen));
        if (auto found = behaviours_.find(request.path); found != behaviours_.end()) behaviour = found->second;
    }
    // Waits on a copy of the behaviour with the lock released, so other requests and the test's
    // own calls can go on.
    if (behaviour.stall) server_.WaitAtGate(std::chrono::seconds(5));
    response.status = behaviour.status;
    // Only nullopt selects the default body; an empty string is a chosen reply and is sent as
    // such.
    std::string body = behaviour.body.value_or(std::move(defaultBody));
    if (behaviour.cutOff) {
        // Promises 1000 bytes more than it sends: a body of 50 bytes is announced as 1050. The
        // lambda copies the body because it runs after Serve has returned.
        response.set_content_provider(body.size() + 1000, "application/octet-stream",
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;  // the connection closes short of the promise
                                      });
        return;
    }
    response.set_content(body, "application/octet-stream");
}

void SaveServiceFake::Answer(const std::string& path, std::optional<std::string> body, int status) {
    std::lock_guard lock(mutex_);
    // Changes only the body and status; a stall or cut-off set earlier for the path stays in
    // force.
    behaviours_[path].body = std::move(body);
    behaviours_[path].status = status;
}

void SaveServiceFake::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    behaviours_[path].stall = true;
}

void SaveServiceFake::CutOff(const std::string& path) {
    std::lock_guard lock(mutex_);
    behaviours_[path].cutOff = true;
}

void SaveServiceFake::SetStoredFile(std::string bytes) {
    std::lock_guard lock(mutex_);
    storedFile_ = std::move(bytes);
}

std::string SaveServiceFake::StoredFile() const {
    std::lock_guard lock(mutex_);
    return storedFile_;
}

std::vector<SeenRequest> SaveServiceFake::Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<std::string> SaveServiceFake::Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : Requests()) paths.push_back(request.method + " " + request.path);
    return paths;
}

}  // namespace cloud_testing
