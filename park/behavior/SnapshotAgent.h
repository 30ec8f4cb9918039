#pragma once
// The undo log of one root behaviour (shared by its sub-behaviours): per scene object, the
// snapshots recorded for it, at most one of each kind; objects stay in the order of their first
// recording. Reverting restores everything, object by object, each object's snapshots ordered
// by priority (position, parent and the like before scale, destroys last). Main thread only;
// absent or destroyed objects are skipped silently.

#include <memory>
#include <utility>
#include <vector>

#include "park/behavior/Snapshots.h"

namespace BehaviorLogic {

class SnapshotAgent {
public:
    using SnapshotList = std::vector<std::shared_ptr<SnapshotBase>>;

    // Records the snapshot (runs its Record) when the take rule lets it, else drops it.
    void TakeSnapshot(const SceneObjectHandle& object, const std::shared_ptr<SnapshotBase>& snapshot);
    // Drops the object's snapshots of that kind; the object keeps its (maybe empty) list.
    void RemoveSnapshot(const SceneObjectHandle& object, ESnapType kind);
    // Reverts everything in order; the snapshots stay until cleared.
    void RevertSnapshot();
    void ClearSnapshot() { mSnapshotsDic.clear(); }
    // The take rule: a live object whose list holds no snapshot of the same kind.
    bool NeedRecord(const SceneObjectHandle& object, const std::shared_ptr<SnapshotBase>& snapshot) const;

    // The snapshots recorded for an object, or null.
    const SnapshotList* SnapshotsOf(const SceneObjectHandle& object) const;
    bool IsEmpty() const { return mSnapshotsDic.empty(); }

private:
    SnapshotList* Find(const SceneObjectHandle& object);

    std::vector<std::pair<SceneObjectHandle, SnapshotList>> mSnapshotsDic;
};

// Puts a list into revert order: by priority ascending, with the comparison that never answers
// "equal" (two entries: one compare; three: three compare-and-swaps, equal ones keep their
// order; four or more: an insertion sort that reverses equal ones).
void SortForRevert(SnapshotAgent::SnapshotList& list);

}  // namespace BehaviorLogic
