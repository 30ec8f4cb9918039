#pragma once
// The running routines, resumed once per frame after the updates when their wait is over.

#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();
    ~RoutineScheduler();

    // Runs the routine up to its first wait and keeps it when it has not finished.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId routine);
    void StopAll(const Component& owner);
    void ResumeDue();
    std::size_t count() const { return routines_.size(); }
    void Clear();

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        Handle<Component> ownerHandle;
        Routine::Handle coroutine;
        bool stopped = false;
        bool running = false;
    };
    // Resumes one routine; false once it has finished (or failed).
    bool Resume(std::size_t index);
    static bool IsDue(const RoutineWait& wait);
    // Frees stopped and finished routines that are not running.
    void Sweep();

    std::vector<Entry> routines_;
    std::uint64_t lastId_ = 0;
    int running_ = 0;
};

}  // namespace engine::detail
