/*
 * Checks what destruction does to scene objects, components and the handles that point to them.
 * Destroy takes effect at the end of the frame that driver.Step runs, or later if given a delay,
 * while DestroyImmediate is done when it returns. The tests read the outcome from handles, which
 * turn false once their target is gone, from child and root counts, and from the journal into
 * which recorders write their callbacks. Two helper components act from inside the engine's own
 * callbacks: one destroys another object in its Update, the other looks at its siblings in
 * OnDestroy.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Transform.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine_test;

namespace {

class DestroyTest : public EngineTest {
protected:
    // parent > child > grandchild, each with a recorder named after it.
    void BuildFamily() {
        parent = AddRecorder("parent", "parent");
        child = AddRecorder("child", "child");
        grandchild = AddRecorder("grandchild", "grandchild");
        child->transform().SetParent(&parent->transform());
        grandchild->transform().SetParent(&child->transform());
        // Throws away the Awake and OnEnable entries of the setup, so that a test compares only
        // what it causes itself.
        TakeJournal();
    }
    Handle<Recorder> parent, child, grandchild;
};

// Destroys a target object during its own Update.
class Destroyer : public Component {
public:
    Handle<SceneObject> target;
    bool immediate = false;

protected:
    void Update() override {
        // A handle is false when it is empty and also once its object is destroyed, so updates
        // after the target is gone do nothing.
        if (!target) return;
        if (immediate) DestroyImmediate(target);
        else Destroy(target);
    }
};

// Counts its freeings, and notes the number of its parent's children (or its scene's roots)
// that it sees while it is destroyed.
class SiblingCounter : public Component {
public:
    // Static, because the tests read both values after the components that wrote them are gone. -1
    // also stands for an object with neither parent nor scene.
    static inline int seenOnDestroy = -1;
    static inline int freed = 0;
    // Counted in the destructor rather than in OnDestroy, so that freeing an object can be told
    // apart from taking it out of its list.
    ~SiblingCounter() override { ++freed; }

protected:
    void OnDestroy() override {
        // A root has no parent transform; its siblings are then the roots of its scene.
        const Transform* parent = transform().parent();
        const auto scene = sceneObject().scene();
        seenOnDestroy = parent ? parent->childCount() : scene ? scene->rootCount() : -1;
    }
};

}  // namespace

TEST_F(DestroyTest, SiblingsDestroyedInOneFrameLeaveTheirListsAtOnceAndAreFreedAtItsEnd) {
    for (const bool underParent : {false, true}) {
        SCOPED_TRACE(underParent ? "children" : "roots");
        ResetEngine();
        Handle<SceneObject> parent = underParent ? SceneObject::Create("parent") : Handle<SceneObject>();
        int& seenOnDestroy = SiblingCounter::seenOnDestroy;
        int& freed = SiblingCounter::freed;
        // The static counter would carry over from the first round. seenOnDestroy needs no reset,
        // as DestroyImmediate below writes it before it is read.
        freed = 0;
        std::vector<Handle<SceneObject>> objects;
        for (int i = 0; i < 5; ++i) {
            auto object = SceneObject::Create("sibling" + std::to_string(i));
            if (parent) object->transform().SetParent(&parent->transform());
            object->AddComponent<SiblingCounter>();
            objects.push_back(object);
        }
        const Handle<Scene> scene = objects[0]->scene();
        const auto siblings = [&] { return parent ? parent->transform().childCount() : scene->rootCount(); };
        // The number of entries ahead of the five siblings. If there are none, before is 0 and the
        // counts expected below run 5, 4, 3, 2.
        const int before = siblings() - 5;
        Destroy(objects[1]);
        Destroy(objects[3]);
        // The two deferred calls above have not touched the list yet, so this object still sees
        // all five siblings and leaves four.
        DestroyImmediate(objects[4]);
        EXPECT_EQ(seenOnDestroy, before + 5);  // the object itself is still among them
        EXPECT_EQ(siblings(), before + 4);
        driver.Step(0.01f);
        // The first of the two deferred objects sees before + 4 and leaves one fewer; the second
        // then sees before + 3 and leaves before + 2.
        EXPECT_EQ(seenOnDestroy, before + 3);  // the last one of the frame sees the earlier ones gone
        EXPECT_EQ(siblings(), before + 2);
        EXPECT_EQ(objects[0]->transform().GetSiblingIndex(), before);
        // With object 1 gone from between them, object 2 moves up from before + 2 to before + 1.
        EXPECT_EQ(objects[2]->transform().GetSiblingIndex(), before + 1);
        EXPECT_EQ(freed, 3);
    }
}

TEST_F(DestroyTest, DeferredDestroyWaitsForTheFrameEndImmediateDoesNot) {
    BuildFamily();
    // Both handles are taken while the objects live, since the recorder can no longer lead to them
    // after the destruction.
    Handle<SceneObject> object = Handle<SceneObject>::From(&parent->sceneObject());
    Handle<Transform> transform = Handle<Transform>::From(&parent->transform());

    Destroy(object);
    EXPECT_TRUE(object);
    driver.Step(0.01f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);

    auto other = AddRecorder("other", "other");
    // A recorder handle names the component, not its object, so only the component goes.
    DestroyImmediate(other);
    EXPECT_FALSE(other);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);  // the object stays without it
}

TEST_F(DestroyTest, TearsDownChildrenBeforeTheirParents) {
    BuildFamily();
    DestroyImmediate(parent->sceneObject());
    // The deepest object goes first, and each one gets OnDisable and OnDestroy before its parent
    // gets either.
    EXPECT_EQ(TakeJournal(),
              (Journal{"grandchild:OnDisable", "grandchild:OnDestroy", "child:OnDisable",
                       "child:OnDestroy", "parent:OnDisable", "parent:OnDestroy"}));
}

TEST_F(DestroyTest, DelayCountsScaledTime) {
    BuildFamily();
    // At half speed two steps of 0.06 bring game time to 0.03 and then 0.06, so the delay of 0.05
    // runs out in the second. Counted in unscaled time, it would already have run out in the
    // first.
    Destroy(child->sceneObject(), 0.05f);
    Time::SetTimeScale(0.5f);
    driver.Step(0.06f);  // 0.03 of game time
    EXPECT_TRUE(child);
    driver.Step(0.06f);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_TRUE(parent);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(DestroyTest, ObjectNeverActiveGetsNoCallbacksOnDestroy) {
    auto object = SceneObject::Create("asleep");
    // Must come before AddComponent: on an active object the recorder would get Awake at once, and
    // then its OnDisable and OnDestroy would be due as well.
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(journal, "r");
    DestroyImmediate(*object);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(recorder);
}

TEST_F(DestroyTest, DestroyDuringUpdateIsSafeForLaterComponents) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        // Created before the victim so that its Update comes first. The victim's Start is in both
        // journals because starts run ahead of the frame's updates.
        auto destroyer = SceneObject::Create("d")->AddComponent<Destroyer>();
        auto victim = AddRecorder("victim", "victim");
        destroyer->target = Handle<SceneObject>::From(&victim->sceneObject());
        destroyer->immediate = immediate;
        driver.Step(0.01f);
        EXPECT_FALSE(victim);
        EXPECT_EQ(victim.get(), nullptr);
        // The deferred form lets the victim finish its frame; the immediate one stops it at once.
        const Journal expected =
            immediate ? Journal{"victim:Awake", "victim:OnEnable", "victim:Start", "victim:OnDisable",
                                "victim:OnDestroy"}
                      : Journal{"victim:Awake", "victim:OnEnable", "victim:Start", "victim:Update",
                                "victim:LateUpdate", "victim:OnDisable", "victim:OnDestroy"};
        EXPECT_EQ(TakeJournal(), expected);
        // Removes this round's destroyer, so that the next round runs with its own one only.
        DestroyImmediate(destroyer->sceneObject());
    }
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    auto recorder = AddRecorder("a", "a");
    auto object = Handle<SceneObject>::From(&recorder->sceneObject());
    Destroy(recorder);
    driver.Step(0.01f);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    // The object still has its transform, which is not included in componentCount.
    EXPECT_EQ(object->componentCount(), 0u);
    EXPECT_FALSE(object->GetComponent<Recorder>());
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    auto object = SceneObject::Create("a");
    LogCapture capture;
    // The request is refused: the object lives on and a single error is logged.
    DestroyImmediate(object->transform());
    EXPECT_TRUE(object);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(DestroyTest, HandlesCompareByObject) {
    auto recorder = AddRecorder("a", "a");
    Handle<Component> asComponent = recorder;
    EXPECT_EQ(asComponent, recorder);
    EXPECT_EQ(asComponent.As<Recorder>(), recorder);
    // Casting to a type the component does not have gives an empty handle.
    EXPECT_FALSE(asComponent.As<Destroyer>());
    EXPECT_FALSE(AddRecorder("b", "b") == recorder);
    DestroyImmediate(recorder);
    EXPECT_EQ(asComponent, recorder);  // still the same (destroyed) object
    EXPECT_FALSE(Handle<Recorder>());
}
