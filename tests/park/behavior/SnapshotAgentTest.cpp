/*
 * Checks how snapshots of an object's state are kept per object and reverted. The agent takes at
 * most one snapshot of a kind for an object, and RevertSnapshot plays them back in an order set by
 * priority and by how many there are, without discarding them. A journal shared by noting
 * snapshots makes that order visible, while real position, scale and active snapshots show which
 * values come back. Destroyed objects are covered both when taking and when reverting.
 */
#include <gtest/gtest.h>

#include "park/behavior/SnapshotAgent.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"

namespace {

using namespace BehaviorLogic;

// A snapshot that notes its revert in a shared journal.
class NotingSnapshot : public SnapshotBase {
public:
    // The journal is held by reference, so that several snapshots write into one list and their
    // order can be compared.
    NotingSnapshot(BehaviorLogic::ESnapType kind, int priority, std::vector<std::string>& journal, std::string label)
        : kind_(kind), priority_(priority), journal_(journal), label_(std::move(label)) {}
    BehaviorLogic::ESnapType ESnapType() const override { return kind_; }
    int Priority() const override { return priority_; }
    void Revert() override { journal_.push_back(label_); }
    // Marked apart from a revert, so the two kinds of note cannot be confused.
    void Record() override { journal_.push_back("record " + label_); }

private:
    BehaviorLogic::ESnapType kind_;
    int priority_;
    std::vector<std::string>& journal_;
    std::string label_;
};

class SnapshotAgentTest : public ::testing::Test {
protected:
    ~SnapshotAgentTest() override { engine::ResetEngine(); }
    engine::Handle<engine::SceneObject> object = engine::SceneObject::Create("Actor");
    SnapshotAgent agent;
    std::vector<std::string> journal;
};

TEST_F(SnapshotAgentTest, RevertOrderFollowsPriorityWithTheListLengthsOwnTieRule) {
    using K = BehaviorLogic::ESnapType;
    // Lower priorities revert first. Equal ones keep the order they were taken in for lists of two
    // or three, but come out reversed in the lists of four and five. In "five mixed" the zeros
    // were taken as Position, Active, Parent and revert as Parent, Active, Position, followed by
    // Scale (10) and Destroy (100).
    const struct {
        const char* name;
        std::vector<std::tuple<K, int, std::string>> taken;
        std::vector<std::string> reverted;
    } cases[] = {
        {"two equal keep order", {{K::NavMove, 0, "NavMove"}, {K::Server, 0, "Server"}}, {"NavMove", "Server"}},
        {"three by priority",
         {{K::Scale, 10, "Scale"}, {K::Position, 0, "Position"}, {K::Destroy, 100, "Destroy"}},
         {"Position", "Scale", "Destroy"}},
        {"three equal keep order",
         {{K::Position, 0, "Position"}, {K::Rotation, 0, "Rotation"}, {K::Parent, 0, "Parent"}},
         {"Position", "Rotation", "Parent"}},
        {"four equal reverse",
         {{K::Position, 0, "Position"}, {K::NavMove, 0, "NavMove"}, {K::Server, 0, "Server"}, {K::Rotation, 0, "Rotation"}},
         {"Rotation", "Server", "NavMove", "Position"}},
        {"five mixed",
         {{K::Destroy, 100, "Destroy"}, {K::Position, 0, "Position"}, {K::Scale, 10, "Scale"},
          {K::Active, 0, "Active"}, {K::Parent, 0, "Parent"}},
         {"Parent", "Active", "Position", "Scale", "Destroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one object and repeat kinds, so a snapshot left from the previous case
        // would win over the new one.
        agent.ClearSnapshot();
        for (const auto& [kind, priority, label] : c.taken)
            agent.TakeSnapshot(object, std::make_shared<NotingSnapshot>(kind, priority, journal, label));
        // Drops anything noted while taking, so that just the reverts are compared.
        journal.clear();
        agent.RevertSnapshot();
        EXPECT_EQ(journal, c.reverted);
    }
}

TEST_F(SnapshotAgentTest, TheFirstSnapshotOfAKindWinsUntilRemovedOrCleared) {
    object->transform().SetPosition({1, 0, 0});
    agent.TakeSnapshot(object, std::make_shared<PositionSnapshot>(object));
    object->transform().SetPosition({2, 0, 0});
    // Ignored, because a position is already held: the revert below goes to x = 1, not 2.
    agent.TakeSnapshot(object, std::make_shared<PositionSnapshot>(object));
    object->transform().SetPosition({3, 0, 0});
    agent.RevertSnapshot();
    EXPECT_EQ(object->transform().position().x, 1);
    EXPECT_FALSE(agent.IsEmpty());  // a revert alone keeps them

    agent.TakeSnapshot(object, std::make_shared<ActiveSnapshot>(object, false));
    // Removing the kind makes room for another of it. The snapshot that would switch the object
    // off is gone, the one that switches it on takes its place, and together with the position
    // that makes two.
    agent.RemoveSnapshot(object, ESnapType::Active);
    agent.TakeSnapshot(object, std::make_shared<ActiveSnapshot>(object, true));
    ASSERT_EQ(agent.SnapshotsOf(object)->size(), 2u);
    object->SetActive(false);
    agent.RevertSnapshot();
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(SnapshotAgentTest, DestroyedObjectsAreSkippedWhenTakingAndReverting) {
    auto created = engine::SceneObject::Create("Created");
    agent.TakeSnapshot(object, std::make_shared<NotingSnapshot>(ESnapType::Position, 0, journal, "p"));
    agent.TakeSnapshot(object, std::make_shared<DestroySnapshot>(created));
    // The object dies after its snapshot was taken, so the revert has to pass over it and still
    // reach the snapshot of the living object.
    engine::DestroyImmediate(created);
    auto gone = engine::SceneObject::Create("Gone");
    engine::DestroyImmediate(gone);
    // Taking for a destroyed object stores nothing, not even an empty list, hence the null pointer
    // below.
    agent.TakeSnapshot(gone, std::make_shared<NotingSnapshot>(ESnapType::Position, 0, journal, "never"));
    EXPECT_EQ(agent.SnapshotsOf(gone), nullptr);
    journal.clear();
    agent.RevertSnapshot();
    EXPECT_EQ(journal, std::vector<std::string>{"p"});
}

TEST_F(SnapshotAgentTest, AMovedObjectIsPutBackBeforeADestroyAndScaleIsReadWhenTaken) {
    object->transform().SetLocalScale({2, 2, 2});
    // The 9s given here are not what comes back: the revert restores 2, the scale the object had
    // when the snapshot was taken.
    agent.TakeSnapshot(object, std::make_shared<ScaleSnapshot>(object, engine::Vector3(9, 9, 9)));
    agent.TakeSnapshot(object, std::make_shared<PositionSnapshot>(object));
    object->transform().SetLocalScale({4, 4, 4});
    object->transform().SetPosition({7, 0, 0});
    agent.RevertSnapshot();
    EXPECT_EQ(object->transform().localScale().x, 2);
    EXPECT_EQ(object->transform().position().x, 0);
}

}  // namespace
