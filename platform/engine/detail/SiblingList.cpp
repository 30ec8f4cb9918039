/*
 * Keeps sibling objects in order and clears out destroyed ones in batches. The first destruction
 * noted enlists the list with DestroyQueue, which holds a plain pointer to it, so the destructor
 * must withdraw a list that is still queued.
 */
#include "platform/engine/detail/SiblingList.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/detail/DestroyQueue.h"

namespace engine::detail {

SiblingList::~SiblingList() {
    if (queued_) DestroyQueue::Instance().ForgetList(*this);
}

void SiblingList::Insert(std::size_t position, Entry object) {
    const auto& live = Live();
    entries_.insert(live.begin() + static_cast<std::ptrdiff_t>(std::min(position, live.size())), std::move(object));
}

SiblingList::Entry SiblingList::Remove(const SceneObject* object) {
    Live();
    // Objects that move are mostly the newest ones.
    const auto found =
        std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) { return entry.get() == object; });
    if (found == entries_.rend()) return {};
    Entry removed = std::move(*found);
    // The base of a reverse iterator lies one element after it, so stepping once more gives the
    // found entry itself.
    entries_.erase(std::next(found).base());
    return removed;
}

void SiblingList::NoteDestroyed() {
    ++destroyed_;
    if (queued_) return;
    queued_ = true;
    DestroyQueue::Instance().CompactAtFrameEnd(*this);
}

void SiblingList::Compact() const {
    std::erase_if(entries_, [](const Entry& entry) { return entry->IsDestroyed(); });
    destroyed_ = 0;
}

}  // namespace engine::detail
