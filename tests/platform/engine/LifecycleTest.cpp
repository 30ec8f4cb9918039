/*
 * Checks when a component gets its callbacks and how components are found through the hierarchy.
 * On an active object Awake and OnEnable run within AddComponent, while Start waits for a later
 * driver.Step and comes just before the first Update and LateUpdate. Recorders write these calls
 * into a shared journal that TakeJournal returns and empties, so a comparison covers only what
 * happened since the last one.
 */
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

class LifecycleTest : public EngineTest {};

// Adds a component to its own object during Update, once.
class Spawner : public Component {
public:
    Spawner(Journal& journal) : journal_(journal) {}
    Handle<Recorder> spawned;

protected:
    void Update() override {
        // The handle doubles as the flag for having spawned: it stays true as long as the added
        // component lives.
        if (!spawned) spawned = sceneObject().AddComponent<Recorder>(journal_, "late");
    }

private:
    // Only a reference, so the journal must outlive this component.
    Journal& journal_;
};

}  // namespace

TEST_F(LifecycleTest, RunsTheCallbacksInEngineOrder) {
    auto recorder = AddRecorder("a", "a");
    EXPECT_EQ(TakeJournal(), (Journal{"a:Awake", "a:OnEnable"}));

    driver.Step(0.01f);
    EXPECT_EQ(TakeJournal(), (Journal{"a:Start", "a:Update", "a:LateUpdate"}));
    driver.Step(0.01f);
    EXPECT_EQ(TakeJournal(), (Journal{"a:Update", "a:LateUpdate"}));

    recorder->SetEnabled(false);
    driver.Step(0.01f);
    recorder->SetEnabled(true);
    // The frame spent disabled leaves no updates, and enabling again repeats neither Awake nor
    // Start.
    EXPECT_EQ(TakeJournal(), (Journal{"a:OnDisable", "a:OnEnable"}));

    Destroy(recorder->sceneObject());
    driver.Step(0.01f);
    // Destroy waits for the end of the frame, so the last updates still run before the teardown.
    EXPECT_EQ(TakeJournal(), (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(recorder);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenFirstEnabled) {
    auto object = SceneObject::Create("a");
    auto recorder = object->AddComponent<Recorder>(journal, "a");
    // AddComponent has already run Awake and OnEnable, so those entries are dropped below together
    // with the OnDisable from this call.
    recorder->SetEnabled(false);
    TakeJournal();

    driver.Step(0.01f);
    EXPECT_TRUE(TakeJournal().empty());

    recorder->SetEnabled(true);
    driver.Step(0.01f);
    EXPECT_EQ(TakeJournal(), (Journal{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeAndStopsUpdatesOfItsChildren) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    child->transform().SetParent(&parent->transform());
    // Done before the component is added, so that its Awake is held back although the child itself
    // is active.
    parent->SetActive(false);
    auto recorder = child->AddComponent<Recorder>(journal, "c");
    driver.Step(0.01f);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Activating the parent makes up for the missed calls at once, without waiting for a step.
    EXPECT_EQ(TakeJournal(), (Journal{"c:Awake", "c:OnEnable"}));
    driver.Step(0.01f);
    EXPECT_EQ(recorder->updates, 1);

    parent->SetActive(false);
    driver.Step(0.01f);
    EXPECT_EQ(recorder->updates, 1);
    // Only the last entry is compared, because the journal also holds the Start and updates of the
    // frame before.
    EXPECT_EQ(TakeJournal().back(), "c:OnDisable");
    EXPECT_FALSE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    auto spawner = SceneObject::Create("s")->AddComponent<Spawner>(journal);
    driver.Step(0.01f);
    // The new component awakes inside the spawner's Update, but even its LateUpdate is left out of
    // that frame.
    EXPECT_EQ(TakeJournal(), (Journal{"late:Awake", "late:OnEnable"}));
    driver.Step(0.01f);
    EXPECT_EQ(TakeJournal(), (Journal{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAreFoundOnTheirObjectAndAlongTheHierarchy) {
    auto root = SceneObject::Create("root");
    auto child = SceneObject::Create("child");
    child->transform().SetParent(&root->transform());
    auto inner = child->AddComponent<Recorder>(journal, "inner");
    auto spawner = root->AddComponent<Spawner>(journal);

    EXPECT_EQ(root->GetComponent<Spawner>(), spawner);
    EXPECT_FALSE(root->GetComponent<Recorder>());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inner);
    EXPECT_EQ(child->GetComponentInParent<Spawner>(), spawner);
    // The transform is not among the components returned, so the recorder is the only one.
    EXPECT_EQ(inner->sceneObject().GetComponents<Component>().size(), 1u);

    child->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Recorder>());
    // Passing true includes inactive objects, which the search skips otherwise.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inner);
    // The spawner on the root and the recorder on its inactive child.
    EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2u);
}

TEST_F(LifecycleTest, LayerAndTagOfASceneObject) {
    auto object = SceneObject::Create("a");
    EXPECT_EQ(object->layer(), 0);
    EXPECT_TRUE(object->CompareTag("Untagged"));
    object->SetTag("Player");
    // A component answers with the tag of its object.
    EXPECT_TRUE(object->AddComponent<Recorder>(journal, "a")->CompareTag("Player"));

    LogCapture capture;
    // Layers run from 0 to 31; a number outside is refused with an error and the old layer stays.
    object->SetLayer(32);
    EXPECT_EQ(object->layer(), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
}
