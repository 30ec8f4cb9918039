#pragma once
// Deferred destruction: objects queued by Destroy are destroyed at the end of the frame in
// which their delay has passed (scaled time). Destroyed objects are kept in memory until the
// end of that frame, so the frame's passes never meet freed memory.

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace engine::detail {

class DestroyQueue {
public:
    static DestroyQueue& Instance();

    void Queue(Object& object, double due);
    // Destroys what is due, including what those destructions queue without delay.
    void RunDue(double now);
    // Holds a destroyed object until ReleaseDestroyed.
    void Keep(std::shared_ptr<Object> destroyed);
    void ReleaseDestroyed();
    void Clear();

private:
    struct Entry {
        Handle<Object> object;
        double due;
    };
    std::vector<Entry> queue_;
    std::vector<std::shared_ptr<Object>> destroyed_;
};

}  // namespace engine::detail
