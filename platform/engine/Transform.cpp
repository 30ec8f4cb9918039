/*
 * Moves scene objects between the child list of a parent and the root list of a scene, and answers
 * questions about the hierarchy. Those lists hold the shared pointers, while the links to parent
 * and owner are plain pointers. Siblings picks the list from the current parent, so a move
 * detaches the object before the parent link changes. SetParent also carries the world pose across
 * and passes on the new scene and active state.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {

const std::string& Transform::name() const { return owner_->name(); }
void Transform::SetName(std::string name) { owner_->SetName(std::move(name)); }

detail::SiblingList& Transform::Siblings() const { return parent_ ? parent_->children_ : owner_->scene_->roots_; }

std::shared_ptr<SceneObject> Transform::DetachFromSiblings() { return Siblings().Remove(owner_); }

namespace {
std::uint64_t hierarchyChanges = 0;
}  // namespace

std::uint64_t Transform::hierarchyVersion() { return hierarchyChanges; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (IsDestroyed() || parent == parent_) return;
    if (parent && (parent->IsDestroyed() || parent->IsChildOf(*this))) {
        Log::Error(fmt::format("Cannot make '{}' a child of itself or of its own descendant.", name()));
        return;
    }
    ++hierarchyChanges;
    // Read before parent_ changes, because world values are computed through the parent chain.
    const Pose world = WorldPose();
    // Must precede the assignment to parent_: Siblings() would otherwise search the new parent's
    // list.
    auto self = DetachFromSiblings();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        if (parent->owner_->scene_ != owner_->scene_) owner_->SetSceneInHierarchy(parent->owner_->scene_);
    } else {
        owner_->scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) SetWorldPose(world);
    owner_->RefreshActiveInHierarchy();
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(fmt::format("Transform child index {} is out of bounds for '{}'.", index, name()));
        return nullptr;
    }
    return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    auto self = DetachFromSiblings();
    // The index counts the siblings without this object: moving A in A, B, C to 2 leaves B, C, and
    // inserting at 2 gives B, C, A.
    Siblings().Insert(static_cast<std::size_t>(std::max(index, 0)), std::move(self));
}

// The count is taken before the object is detached, so Insert clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const auto& children = current->children_;
        const auto match = std::find_if(children.begin(), children.end(),
                                        [&](const auto& child) { return child->name() == step; });
        if (match == children.end()) return nullptr;
        // The first child with a matching name is followed without backtracking; a later sibling
        // of the same name is not tried.
        current = &(*match)->transform();
        if (slash == std::string_view::npos) return const_cast<Transform*>(current);
        path.remove_prefix(slash + 1);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so the check in SetParent also refuses self-parenting.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DestroyNow() {
    Log::Error(fmt::format("Destroying the transform of '{}' is not permitted; destroy its object.",
                           name()));
}

}  // namespace engine
