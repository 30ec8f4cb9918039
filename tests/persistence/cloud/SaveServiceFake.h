#pragma once
// The cloud save service on a loopback server: the upload, report, download and record
// requests, the transfer addresses they hand out ("/files/upload" takes the PUT, "/files/save"
// serves the stored file), and per path a reply of our choosing, a stall or a cut-off body.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/web/LoopbackServer.h"

namespace cloud_testing {

struct SeenRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> params;  // query or form fields
    std::optional<std::string> debugHeader;
    std::string body;
};

class SaveServiceFake {
public:
    SaveServiceFake();

    std::string Url(const std::string& path) const { return server_.Url(path); }

    // The reply of one path: its body (the default one when nullopt) and status.
    void Answer(const std::string& path, std::optional<std::string> body, int status = 200);
    // The path waits (a few seconds at most) before it answers.
    void Stall(const std::string& path);
    // The path promises a longer body than it sends.
    void CutOff(const std::string& path);

    // What "/files/save" serves, and what the last PUT to "/files/upload" carried.
    void SetStoredFile(std::string bytes);
    std::string StoredFile() const;

    std::vector<SeenRequest> Requests() const;
    std::vector<std::string> Paths() const;

private:
    struct Behaviour {
        std::optional<std::string> body;
        int status = 200;
        bool stall = false;
        bool cutOff = false;
    };
    void Serve(const httplib::Request& request, httplib::Response& response, std::string defaultBody);

    mutable std::mutex mutex_;
    std::map<std::string, Behaviour> behaviours_;
    std::vector<SeenRequest> seen_;
    std::string storedFile_;
    web_testing::LoopbackServer server_;
};

}  // namespace cloud_testing
