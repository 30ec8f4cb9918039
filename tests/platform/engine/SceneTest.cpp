/*
 * Covers the life of scenes: loading in single and additive mode, unloading, and what survives a
 * load. Many tests attach Recorder components that write their lifecycle calls to the fixture's
 * journal, then compare that journal with the expected order. TakeJournal hands over the entries
 * and empties the journal, so calling it after the setup limits the next check to what follows.
 * Handles that turn false show which objects were destroyed.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>

#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

using namespace engine;
using namespace engine_test;

namespace {

class SceneTest : public EngineTest {};

// Counts the scene's markers when it awakes, to show that a scene awakes once fully built.
class Marker : public Component {
public:
    // Filled in by Awake, so it stays 0 while the scene is still being built.
    std::size_t markersAtAwake = 0;

protected:
    void Awake() override { markersAtAwake = FindObjectsByType<Marker>().size(); }
};

// Keeps its object across scene loads as soon as it awakes.
class KeepsItself : public Component {
protected:
    void Awake() override { DontDestroyOnLoad(*this); }
};

}  // namespace

// The middle root leaves the scene's root list during its own Awake. The walk over the roots must
// cope with a list that shrinks under it, or the root behind it would be skipped.
TEST_F(SceneTest, ARootThatKeepsItselfWhileTheSceneAwakesLetsEveryOtherRootAwake) {
    SceneManager::LoadScene("launch", LoadSceneMode::Single, [&](Scene& scene) {
        scene.CreateObject("before")->AddComponent<Recorder>(journal, "before");
        scene.CreateObject("kept")->AddComponent<KeepsItself>();
        scene.CreateObject("after")->AddComponent<Recorder>(journal, "after");
    });
    const Journal journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "before:Awake"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after:Awake"), journal.end());
    // The two recorders remain; the kept object now belongs to another scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2);
}

TEST_F(SceneTest, SingleLoadUnloadsOtherScenesButKeepsDontDestroyOnLoadObjects) {
    SceneManager::LoadScene("first");
    auto lost = AddRecorder("lost", "lost");
    auto kept = AddRecorder("kept", "kept");
    DontDestroyOnLoad(*kept);
    // Drops the entries made while the recorders were added, so the later comparison holds just
    // the effects of the second load.
    TakeJournal();

    auto second = SceneManager::LoadScene("second");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    // The kept recorder writes nothing: moving it out of the unloaded scene neither disables nor
    // destroys it.
    EXPECT_EQ(TakeJournal(), (Journal{"lost:OnDisable", "lost:OnDestroy"}));
    // The scene that holds the kept object is not included in this count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), second);
    EXPECT_EQ(kept->sceneObject().scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), kept);
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
    auto first = SceneManager::LoadScene("first");
    auto extra = SceneManager::LoadScene("extra", LoadSceneMode::Additive, [&](Scene& scene) {
        scene.CreateObject("prop")->AddComponent<Recorder>(journal, "prop");
        SceneObject::Create("also")->AddComponent<Recorder>(journal, "also");  // goes to "extra"
    });
    // An additive load leaves the active scene as it was, although objects created without a scene
    // during the build went to the new one.
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    EXPECT_EQ(extra->rootCount(), 2);
    EXPECT_EQ(FindObjectsByType<Recorder>().size(), 2u);
    TakeJournal();

    EXPECT_TRUE(SceneManager::UnloadScene("extra"));
    EXPECT_FALSE(extra);
    EXPECT_EQ(TakeJournal(), (Journal{"prop:OnDisable", "prop:OnDestroy", "also:OnDisable",
                                      "also:OnDestroy"}));
    EXPECT_FALSE(FindFirstObjectByType<Recorder>());

    LogCapture capture;
    // The scene is already gone, so a second unload by name fails with one logged error and
    // changes nothing.
    EXPECT_FALSE(SceneManager::UnloadScene("extra"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(SceneTest, BuiltSceneAwakesWhenCompleteAndThenAnnouncesItself) {
    std::vector<std::string> announced;
    SceneManager::sceneLoaded().AddListener([&](const SceneLoaded& loaded) {
        announced.push_back(loaded.scene->name());
        EXPECT_EQ(loaded.mode, LoadSceneMode::Single);
    });
    // Declared outside the builder so that the same marker can be read both during the build and
    // after the load.
    Handle<Marker> first;
    SceneManager::LoadScene("level", LoadSceneMode::Single, [&](Scene& scene) {
        first = scene.CreateObject("a")->AddComponent<Marker>();
        scene.CreateObject("b")->AddComponent<Marker>();
        EXPECT_EQ(first->markersAtAwake, 0u);
    });
    // Both markers existed before the first one awoke. Had each object awoken on creation, the
    // first would have counted fewer than 2.
    EXPECT_EQ(first->markersAtAwake, 2u);
    EXPECT_EQ(announced, std::vector<std::string>{"level"});
}

// Searches go by the active state of the object and ignore the enabled flag of the component. Of
// the two recorders, just the disabled one is found at first.
TEST_F(SceneTest, FindSeesComponentsOfActiveObjectsEnabledOrNot) {
    auto disabled = AddRecorder("disabled", "d");
    disabled->SetEnabled(false);
    auto inactive = AddRecorder("inactive", "i");
    inactive->sceneObject().SetActive(false);

    EXPECT_EQ(FindFirstObjectByType<Recorder>(), disabled);
    EXPECT_EQ(FindObjectsByType<Recorder>().size(), 1u);
    EXPECT_FALSE(FindFirstObjectByType<Marker>());

    DestroyImmediate(disabled->sceneObject());
    EXPECT_FALSE(FindFirstObjectByType<Recorder>());
    // The handle stayed valid while the object was inactive, and reactivating the object makes it
    // visible to searches again.
    inactive->sceneObject().SetActive(true);
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), inactive);
}

// With no scene loaded, creating an object also brings a scene into being to hold it.
TEST_F(SceneTest, ObjectsCreatedWithoutASceneGoToAnUntitledOne) {
    EXPECT_FALSE(SceneManager::GetActiveScene());
    auto object = SceneObject::Create("a");
    EXPECT_EQ(object->scene()->name(), "Untitled");
    EXPECT_EQ(SceneManager::GetSceneAt(0), object->scene());
}

TEST_F(SceneTest, ParentingIntoAnotherSceneMovesTheObject) {
    auto first = SceneManager::LoadScene("first");
    auto child = SceneObject::Create("child");
    auto second = SceneManager::LoadScene("second", LoadSceneMode::Additive);
    auto parent = second->CreateObject("parent");
    // A child lives in the scene of its parent, so this call takes the object out of the first
    // scene's roots. Unloading the second scene then destroys it together with its parent.
    child->transform().SetParent(&parent->transform());
    EXPECT_EQ(child->scene(), second);
    EXPECT_EQ(first->rootCount(), 0);
    SceneManager::UnloadScene(second);
    EXPECT_FALSE(child);
}
