#pragma once
// The ordered scene objects of one sibling list, a transform's children or a scene's roots,
// which owns them. A destroyed object leaves its list in constant time: it stays in place,
// already marked destroyed, until the list is next read or the frame ends, when one pass
// removes every such entry; so destroying K siblings costs O(K). Readers never see a destroyed
// entry. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace engine::detail {

class SiblingList {
public:
    using Entry = std::shared_ptr<SceneObject>;

    SiblingList() = default;
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;
    ~SiblingList();

    std::size_t size() const { return Live().size(); }
    bool empty() const { return Live().empty(); }
    const Entry& operator[](std::size_t index) const { return Live()[index]; }
    std::vector<Entry>::const_iterator begin() const { return Live().begin(); }
    std::vector<Entry>::const_iterator end() const { return Live().end(); }
    // A copy, for loops that destroy or move the objects they visit.
    std::vector<Entry> Snapshot() const { return Live(); }

    void push_back(Entry object) { entries_.push_back(std::move(object)); }
    // At `position` (at most size()).
    void Insert(std::size_t position, Entry object);
    // Takes the object out at once and hands it over; empty when it is not in the list.
    Entry Remove(const SceneObject* object);
    // The object in the list has just been destroyed; it is removed with the next pass.
    void NoteDestroyed();

private:
    friend class DestroyQueue;
    // Removes the destroyed entries now.
    void Compact() const;
    // The pass at the end of the frame.
    void CompactQueued() {
        queued_ = false;
        Compact();
    }

    const std::vector<Entry>& Live() const {
        if (destroyed_ > 0) Compact();
        return entries_;
    }

    mutable std::vector<Entry> entries_;
    mutable std::size_t destroyed_ = 0;
    // Listed with the destroy queue for the pass at the end of the frame.
    mutable bool queued_ = false;
};

}  // namespace engine::detail
