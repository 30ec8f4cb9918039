#pragma once
// Pending timed calls of components' registered methods, on scaled game time.

#include <string>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {
class Component;
}

namespace engine::detail {

class TimedCalls {
public:
    static TimedCalls& Instance();

    // A rate of 0 makes a single call.
    void Add(Component& owner, const std::string& method, float delay, float rate);
    // Every call of the owner, or only those of one method.
    void Cancel(const Component& owner, const std::string* method);
    bool IsPending(const Component& owner, const std::string& method) const;
    // Makes the calls that are due, at most one per entry; calls added meanwhile wait.
    void RunDue();
    std::size_t count() const { return calls_.size(); }
    void Clear() { calls_.clear(); }

private:
    struct Call {
        const Component* owner;
        Handle<Component> ownerHandle;
        std::string method;
        double due;
        float rate;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace engine::detail
