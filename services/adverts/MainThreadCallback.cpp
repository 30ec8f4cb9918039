/*
 * Wraps work so that calling it puts it on the update queue instead of running it in place.
 */
#include "services/adverts/MainThreadCallback.h"

#include "services/queues/MessageManager.h"

namespace Vostra {

MainThreadPoster::MainThreadPoster() : queues_(MessageManager::instance()) {}

void MainThreadPoster::Post(std::function<void()> action) const {
    if (const auto manager = queues_.get()) manager->AddActionToQueue(std::move(action), MessageManager::updateQueue);
}

std::function<void()> MainThreadCallback(std::function<void()> action) {
    if (!action) return [] {};
    // Each call queues a copy of the action, so the callback can be called repeatedly.
    return [poster = MainThreadPoster(), action = std::move(action)] { poster.Post(action); };
}

}  // namespace Vostra
