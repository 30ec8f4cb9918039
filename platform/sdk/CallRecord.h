#pragma once
// The calls a simulated service was given, each as one text, in order. Tests read them; a
// service may also be told to drop calls (failing). Safe from any thread. A service's record lives
// for the whole process and is never destroyed: an SDK's worker thread may still report into it
// while the process exits.

#include <mutex>
#include <string>
#include <vector>

namespace sdk {

class CallRecord {
public:
    // Keeps the call unless the service is failing; false when it was dropped.
    bool Add(std::string call);
    std::vector<std::string> Calls() const;
    void SetFailing(bool failing);
    void Clear();

private:
    mutable std::mutex lock_;
    std::vector<std::string> calls_;
    bool failing_ = false;
};

}  // namespace sdk
