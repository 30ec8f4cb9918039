#pragma once
// Carrying work from any thread to the main thread through MessageManager's update queue.
// Both are made on the main thread (they look up the MessageManager there); calling them is
// safe from any thread. Without a MessageManager the work is dropped.

#include <functional>

#include "platform/engine/Handle.h"

namespace Vostra {

class MessageManager;

class MainThreadPoster {
public:
    MainThreadPoster();
    void Post(std::function<void()> action) const;

private:
    engine::Handle<MessageManager> queues_;
};

// A callback that queues `action` each time it is called; an empty action gives one that does
// nothing.
std::function<void()> MainThreadCallback(std::function<void()> action);

}  // namespace Vostra
