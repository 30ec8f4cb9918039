#pragma once
// Deferred destruction: objects queued by Destroy are destroyed at the end of the frame in
// which their delay has passed (scaled time). Destroyed objects are kept in memory until the
// end of that frame, so the frame's passes never meet freed memory; the sibling lists they
// left are cleaned up then, in one pass each.

#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace engine::detail {

class SiblingList;

class DestroyQueue {
public:
    static DestroyQueue& Instance();
    // Lets go of what is still held while the lists it names are valid (at process exit too).
    ~DestroyQueue() { Clear(); }

    void Queue(Object& object, double due);
    // Destroys what is due, including what those destructions queue without delay.
    void RunDue(double now);
    // Holds a destroyed object until ReleaseDestroyed.
    void Keep(std::shared_ptr<Object> destroyed);
    // Cleans the list's destroyed entries out at the next ReleaseDestroyed.
    void CompactAtFrameEnd(SiblingList& list);
    // A listed list that goes away.
    void ForgetList(const SiblingList& list);
    // Cleans the listed sibling lists, then lets go of the destroyed objects.
    void ReleaseDestroyed();
    void Clear();

private:
    struct Entry {
        Handle<Object> object;
        double due;
    };
    std::vector<Entry> queue_;
    std::vector<std::shared_ptr<Object>> destroyed_;
    std::vector<SiblingList*> listsToCompact_;
};

}  // namespace engine::detail
