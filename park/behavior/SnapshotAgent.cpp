/*
 * Stores snapshots in a vector of object and list pairs, which keeps the order of first recording
 * at the price of a linear search. TakeSnapshot asks NeedRecord before it records, so the earliest
 * snapshot of a kind stays and a later one cannot replace the original state. RevertSnapshot sorts
 * each stored list in place with SortForRevert and then runs a copy of it.
 */
#include "park/behavior/SnapshotAgent.h"

#include <algorithm>

namespace BehaviorLogic {

namespace {
// 1 when a goes after b, -1 otherwise: never 0.
int Compare(const SnapshotBase& a, const SnapshotBase& b) { return a.Priority() > b.Priority() ? 1 : -1; }

void CompareAndSwap(SnapshotAgent::SnapshotList& list, std::size_t a, std::size_t b) {
    if (Compare(*list[a], *list[b]) == 1) std::swap(list[a], list[b]);
}
}  // namespace

void SortForRevert(SnapshotAgent::SnapshotList& list) {
    if (list.size() == 2) {
        CompareAndSwap(list, 0, 1);
    } else if (list.size() == 3) {
        // The first two steps bring the lowest priority to the front and the third orders the
        // rest: 100, 10, 0 becomes 10, 100, 0, then 0, 100, 10, then 0, 10, 100.
        CompareAndSwap(list, 0, 1);
        CompareAndSwap(list, 0, 2);
        CompareAndSwap(list, 1, 2);
    } else if (list.size() >= 4) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            auto moving = list[i];
            std::size_t j = i;
            // An equal priority also compares as -1, so the moving entry passes its equals:
            // position, scale, animator, destroy (0, 10, 0, 100) becomes animator, position,
            // scale, destroy.
            for (; j > 0 && Compare(*moving, *list[j - 1]) == -1; --j) list[j] = list[j - 1];
            list[j] = std::move(moving);
        }
    }
}

// The pointer leads into mSnapshotsDic, so adding an object or clearing makes it stale.
SnapshotAgent::SnapshotList* SnapshotAgent::Find(const SceneObjectHandle& object) {
    for (auto& [key, list] : mSnapshotsDic)
        if (key == object) return &list;
    return nullptr;
}

const SnapshotAgent::SnapshotList* SnapshotAgent::SnapshotsOf(const SceneObjectHandle& object) const {
    return const_cast<SnapshotAgent*>(this)->Find(object);
}

bool SnapshotAgent::NeedRecord(const SceneObjectHandle& object, const std::shared_ptr<SnapshotBase>& snapshot) const {
    if (!object || !snapshot) return false;
    const auto* list = SnapshotsOf(object);
    if (!list) return true;
    return std::none_of(list->begin(), list->end(),
                        [&](const auto& held) { return held->ESnapType() == snapshot->ESnapType(); });
}

void SnapshotAgent::TakeSnapshot(const SceneObjectHandle& object, const std::shared_ptr<SnapshotBase>& snapshot) {
    if (!NeedRecord(object, snapshot)) return;
    auto* list = Find(object);
    if (!list) list = &mSnapshotsDic.emplace_back(object, SnapshotList{}).second;
    snapshot->Record();
    list->push_back(snapshot);
}

void SnapshotAgent::RemoveSnapshot(const SceneObjectHandle& object, ESnapType kind) {
    if (!object) return;
    auto* list = Find(object);
    if (!list) return;
    // Walking backwards keeps the indices still to be visited valid after an erase.
    for (std::size_t i = list->size(); i-- > 0;)
        if ((*list)[i]->ESnapType() == kind) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
}

void SnapshotAgent::RevertSnapshot() {
    // By index and on a copy of each list: a revert may run code that records or clears.
    for (std::size_t i = 0; i < mSnapshotsDic.size(); ++i) {
        SortForRevert(mSnapshotsDic[i].second);
        // The copy shares ownership, so a snapshot survives its own Revert even if that clears the
        // agent.
        const auto list = mSnapshotsDic[i].second;
        for (const auto& snapshot : list) snapshot->Revert();
    }
}

}  // namespace BehaviorLogic
