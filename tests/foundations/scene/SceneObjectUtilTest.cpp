// Scene objects found by path through inactive roots, and the active scene emptied at once.

#include <gtest/gtest.h>

#include "foundations/extensions/EngineObjectExtension.h"
#include "foundations/scene/SceneObjectUtil.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using Ridgefell::SceneObjectUtil;

class SceneObjectUtilTest : public engine_test::EngineTest {
protected:
    // Builds Menu/Panel/Button and then switches off the root alone, which makes the whole branch
    // inactive in the hierarchy. The links are made first, while the objects are still active.
    SceneObjectUtilTest() {
        menu = SceneObject::Create("Menu");
        auto panel = SceneObject::Create("Panel");
        panel->transform().SetParent(&menu->transform());
        button = SceneObject::Create("Button");
        button->transform().SetParent(&panel->transform());
        menu->SetActive(false);
        // This root has a slash in its own name, so a search that only splits paths at slashes
        // would miss it.
        slashed = SceneObject::Create("/Odd");
    }
    Handle<SceneObject> menu, button, slashed;
};

TEST_F(SceneObjectUtilTest, FindsPathsBelowInactiveRoots) {
    ASSERT_FALSE(SceneObject::Find("Menu/Panel/Button")) << "the engine's own find misses inactive objects";
    struct Case {
        const char* path;
        Handle<SceneObject> expected;
    } cases[] = {
        {"Menu/Panel/Button", button},
        {"Menu", menu},
        {"Menu/Panel/None", {}},
        {"Missing/Panel", {}},
        {"/Odd", slashed},
    };
    // An empty handle is the expected result for a path that breaks off, whether at its first name
    // or its last.
    for (const auto& c : cases) EXPECT_TRUE(SceneObjectUtil::FindSceneObject(c.path) == c.expected) << c.path;
}

TEST_F(SceneObjectUtilTest, DestroyAllSceneObjectsEmptiesTheActiveSceneAtOnce) {
    SceneObjectUtil::DestroyAllSceneObjects();
    // The count is read without stepping a frame, so destruction put off to the end of the frame
    // would fail here.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0);
    // The button was not a root; it went with its Menu. The fixture still holds a handle to it,
    // and that handle must now count as null, just as an empty one does.
    EXPECT_TRUE(Ridgefell::EngineObjectExtension::IsNull(button));
    EXPECT_TRUE(Ridgefell::EngineObjectExtension::IsNull({}));
}

}  // namespace
