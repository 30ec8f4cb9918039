/*
 * Builds UI objects from prefab documents and checks the two startup UI components on them. One
 * test adds a group to a UI component and follows its canvas from creation, through the frame that
 * starts the helper, to a later change of depth. The other sends progress to a form that has its
 * widgets and to one that has none.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/framework/scenefile/SceneFile.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTypes.h"
#include "startup/loaders/UiGroupHelper.h"
#include "startup/loaders/UpdateResourceForm.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace {

using nlohmann::json;

class UiHelpersTest : public loaders_testing::LoadersTest {
protected:
    UiHelpersTest() {
        // The documents below name component types as strings, so the types have to be registered
        // before a test instantiates one.
        engine::RegisterUiSceneTypes();
        framework::SceneTypeRegistry::Register<Ridgefell::UiGroupHelper>();
        framework::SceneTypeRegistry::Register<Ridgefell::UpdateResourceForm>();
    }
};

TEST_F(UiHelpersTest, AGroupsCanvasSortsByTheGroupsDepthOverItsParent) {
    // The UI object as the launch scene has it: a canvas, and the UI component naming the helper.
    framework::RegisterFrameworkSceneTypes();
    const auto root = framework::SceneFile::Instantiate(framework::AssetDocument{
        "Assets/UI.prefab", "Prefab",
        {{"$type", "Prefab"},
         {"name", "UI"},
         {"components",
          {{{"type", "engine::Canvas"}},
           {{"type", "framework::UIComponent"},
            {"fields", {{"m_UIGroupHelperTypeName", "Ridgefell::UiGroupHelper"}}}}}}}});
    const auto launchUi = root->GetComponent<framework::UIComponent>();
    ASSERT_TRUE(launchUi->AddUIGroup("Popups", 3));
    const auto& group = *launchUi->Manager().GetUIGroup("Popups");
    // Canvas and raycaster are on the holder as soon as the group is added, before any frame;
    // sorting and layout follow at the helper's start.
    const auto canvas = group.Holder()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(group.Holder()->GetComponent<engine::GraphicRaycaster>());
    EXPECT_FALSE(canvas->overrideSorting()) << "until the helper starts";

    Step();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 3);
    // Anchors from (0, 0) to (1, 1) with a zero size delta stretch the holder over its parent, so
    // its size equals that of the UI root.
    const auto element = engine::RectTransform::Of(group.Holder()->transform());
    EXPECT_EQ(element->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(element->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(element->sizeDelta(), engine::Vector2(0, 0));
    EXPECT_EQ(element->rect().size(), engine::RectTransform::Of(root->transform())->rect().size());

    // Once the helper has started, a new depth reaches the canvas within the call, with no further
    // step.
    launchUi->SetUIGroupDepth("Popups", 8);
    EXPECT_EQ(canvas->sortingOrder(), 8);
}

TEST_F(UiHelpersTest, TheUpdateFormShowsItsProgressOnWhatItHas) {
    // The JSON library reads a brace list made up of string-led pairs as an object and other lists
    // as arrays. The innermost braces are thus the pair, the next ones the component object, and
    // the outer ones an array of one component.
    const json slider = {{"name", "Progress"}, {"components", {{{"type", "engine::Slider"}}}}};
    const json text = {{"name", "Description"}, {"components", {{{"type", "engine::Text"}}}}};
    // The "$object" values are paths that begin with the name of the prefab's root, so they
    // resolve to the two children built from this same document.
    const auto form = framework::SceneFile::Instantiate(framework::AssetDocument{
        "Assets/UpdateResourceForm.prefab", "Prefab",
        {{"$type", "Prefab"},
         {"name", "UpdateResourceForm"},
         {"components",
          {{{"type", "Ridgefell::UpdateResourceForm"},
            {"fields",
             {{"m_ProgressSlider", {{"$object", "UpdateResourceForm/Progress"}}},
              {"m_DescriptionText", {{"$object", "UpdateResourceForm/Description"}}}}}}}},
         {"children", {slider, text}}}});
    const auto logic = form->GetComponent<Ridgefell::UpdateResourceForm>();
    logic->SetProgress(0.4f, "Downloading trails");
    EXPECT_FLOAT_EQ(logic->m_ProgressSlider->value(), 0.4f);
    EXPECT_EQ(logic->m_DescriptionText->text(), "Downloading trails");
    logic->SetProgress(2.0f, "Done");
    EXPECT_FLOAT_EQ(logic->m_ProgressSlider->value(), 1.0f) << "the slider keeps to its range";

    // Added directly and not from a document, this form has neither field set, and SetProgress
    // must get by without them.
    const auto bare = engine::SceneObject::Create("Bare")->AddComponent<Ridgefell::UpdateResourceForm>();
    bare->SetProgress(0.5f, "Nothing to show it on");
    EXPECT_FALSE(bare->m_ProgressSlider);
}

}  // namespace
