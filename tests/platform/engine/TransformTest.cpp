/*
 * Tests the transform hierarchy: world values derived through parents, changes of parent, lookup
 * by path, and the order of children. Objects are built through Make, which attaches them without
 * keeping their world pose, so the local values set in a test are the ones in force. Expected
 * vectors are compared with Near because rotation and scaling leave small rounding errors. Refused
 * operations are checked by an unchanged hierarchy and a logged error.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Transform.h"
#include "tests/support/MathAssertions.h"

using namespace engine;
using namespace engine_test;

using engine::testing_support::Near;

namespace {

class TransformTest : public EngineTest {
protected:
    // Returns a reference into the new scene object, so it is good for as long as that object
    // lives.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        Transform& t = SceneObject::Create(name)->transform();
        if (parent) t.SetParent(parent, false);
        return t;
    }
};

}  // namespace

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));  // +z turns to +x (left-handed)
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});

    // The local point is scaled, then rotated, then moved: (0, 0, 1) becomes (0, 0, 2), then (2,
    // 0, 0), then (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.position()), {0, 0, 0}));
    EXPECT_TRUE(Near(parent.TransformPoint({0, 0, 1}), {12, 0, 0}));

    // Setting a world position works backwards through the parent. The offset (0, 4, 0) is
    // unaffected by the turn about y, and dividing by the scale of 2 gives (0, 2, 0).
    child.SetPosition({10, 4, 0});
    EXPECT_TRUE(Near(child.localPosition(), {0, 2, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOnlyWhenAsked) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& kept = Make("kept");
    kept.SetLocalPosition({1, 1, 1});
    Transform& moved = Make("moved");
    moved.SetLocalPosition({1, 1, 1});

    kept.SetParent(&parent, true);
    moved.SetParent(&parent, false);
    // Keeping the world pose means new local values that cancel the parent's offset and scale.
    // Without it, the local (1, 1, 1) is reinterpreted under the parent: 5 + 2 * 1 = 7 on x, and 2
    // on the others.
    EXPECT_TRUE(Near(kept.position(), {1, 1, 1}));
    EXPECT_TRUE(Near(kept.lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(moved.position(), {7, 2, 2}));

    // Detaching without the second argument keeps the world pose.
    kept.SetParent(nullptr);
    EXPECT_TRUE(Near(kept.position(), {1, 1, 1}));
    EXPECT_EQ(kept.parent(), nullptr);
    EXPECT_EQ(parent.childCount(), 1);
}

TEST_F(TransformTest, FindsDescendantsByPathIncludingInactiveOnes) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    // Deactivating the middle of the chain must not hide it from Transform::Find, which walks the
    // children whatever their state.
    a.sceneObject().SetActive(false);

    EXPECT_EQ(root.Find("a/b/c"), &c);
    EXPECT_EQ(root.Find("a"), &a);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    // A path starts at the direct children, so a grandchild is not found by its name alone.
    EXPECT_EQ(root.Find("b"), nullptr);
    EXPECT_EQ(&c.root(), &root);
    EXPECT_TRUE(c.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(c));

    // The scene-wide find sees active objects only.
    EXPECT_FALSE(SceneObject::Find("root/a/b/c"));
    a.sceneObject().SetActive(true);
    EXPECT_EQ(SceneObject::Find("root/a/b/c").get(), &c.sceneObject());
    // The scene-wide search may match a path at any depth, not just from a root.
    EXPECT_EQ(SceneObject::Find("b/c").get(), &c.sceneObject());
    EXPECT_EQ(SceneObject::Find("c").get(), &c.sceneObject());
    EXPECT_FALSE(SceneObject::Find("/b/c"));  // a leading slash starts at a root
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndex) {
    Transform& root = Make("root");
    Transform& first = Make("first", &root);
    Transform& second = Make("second", &root);
    Transform& third = Make("third", &root);
    EXPECT_EQ(root.GetChild(1), &second);
    EXPECT_EQ(third.GetSiblingIndex(), 2);

    // The order goes from first, second, third to third, first, second, and then to third, second,
    // first.
    third.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &third);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    first.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2), &first);

    LogCapture capture;
    // An index past the end gives null and one error.
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

// Either call would make the object its own ancestor, and a walk up the parents would never end.
// The hierarchy stays as it was.
TEST_F(TransformTest, RefusesToParentAnObjectBelowItself) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    LogCapture capture;
    root.SetParent(&child);
    root.SetParent(&root);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDisablesComponents) {
    Transform& asleep = Make("asleep");
    asleep.sceneObject().SetActive(false);
    auto recorder = AddRecorder("r", "r");
    TakeJournal();
    // The object's own active flag is untouched, but an inactive ancestor makes it inactive in the
    // hierarchy. The component is therefore disabled, not destroyed, and is enabled again once
    // detached.
    recorder->transform().SetParent(&asleep);
    EXPECT_EQ(TakeJournal(), (Journal{"r:OnDisable"}));
    recorder->transform().SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (Journal{"r:OnEnable"}));
}
