/*
 * Checks how canvas groups affect the graphics below them in the hierarchy, and how an event
 * trigger picks its entries. A group acts on its own object and its descendants: it can let
 * raycasts pass through, forbid interaction and scale alpha. Nested groups combine on the way up
 * from an object until one that ignores its parents ends the walk. The raycast tests compare the
 * names of the hits from the topmost down, while the trigger test sends real touches through the
 * event system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::Vector2;

class CanvasGroupTest : public ui_test::UiTest {
protected:
    // Raycasts through the event system, so that the groups filter the result, and gives the names
    // of the hits from front to back.
    std::vector<std::string> Hits(const Vector2& at) {
        engine::PointerEventData pointer(events);
        pointer.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.gameObject->name());
        return names;
    }
};

TEST_F(CanvasGroupTest, AGroupThatDoesNotBlockLetsHitsPassToWhatLiesBeneath) {
    AddGraphic("Back", {0, 0}, {400, 400});
    auto panel = AddGraphic("Panel", {0, 0}, {200, 200});
    AddGraphic("Icon", {0, 0}, {50, 50}, &panel->transform());
    auto group = panel->sceneObject().AddComponent<CanvasGroup>();
    // (500, 250) is the centre, where the graphics overlap. A child lies above its parent, and the
    // panel above "Back", which was added earlier.
    EXPECT_EQ(Hits({500, 250}), (std::vector<std::string>{"Icon", "Panel", "Back"}));
    group->SetBlocksRaycasts(false);
    // The group sits on the panel and takes "Icon" with it, although "Icon" has no group of its
    // own.
    EXPECT_EQ(Hits({500, 250}), (std::vector<std::string>{"Back"}));
    // A group below that ignores its parents blocks again for its own subtree.
    auto inner = AddGraphic("Inner", {0, 0}, {20, 20}, &panel->transform());
    // The walk up from "Inner" ends at its own group, which blocks by default, so the panel's
    // setting no longer reaches it. "Icon" and "Panel" still let hits pass.
    inner->sceneObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(Hits({500, 250}), (std::vector<std::string>{"Inner", "Back"}));
    // A disabled group counts as absent, so all four graphics are hit again.
    group->SetEnabled(false);
    EXPECT_EQ(Hits({500, 250}).size(), 4u);
}

TEST_F(CanvasGroupTest, InteractionAndAlphaCombineUpToAGroupThatIgnoresItsParents) {
    auto outer = AddGraphic("Outer", {0, 0}, {200, 200});
    auto middle = AddGraphic("Middle", {0, 0}, {100, 100}, &outer->transform());
    auto inner = AddGraphic("Inner", {0, 0}, {50, 50}, &middle->transform());
    auto outerGroup = outer->sceneObject().AddComponent<CanvasGroup>();
    auto middleGroup = middle->sceneObject().AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    middleGroup->SetAlpha(1.5f);  // clamped
    EXPECT_FLOAT_EQ(middleGroup->alpha(), 1.0f);
    middleGroup->SetAlpha(0.5f);
    // The alphas multiply: 0.5 from the middle group times 0.5 from the outer one is 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->transform()), 0.25f);
    outerGroup->SetInteractable(false);
    // One group that forbids interaction is enough, even two levels up and with the nearer group
    // allowing it.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner->transform()));
    // The walk now ends at the middle group: the outer ban no longer applies, and the alpha is the
    // middle group's 0.5 alone.
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner->transform()));
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->transform()), 0.5f);
}

TEST_F(CanvasGroupTest, AnEventTriggerCallsTheEntriesOfTheEventsType) {
    auto button = AddGraphic("Button", {0, 0}, {100, 100});
    auto trigger = button->sceneObject().AddComponent<engine::EventTrigger>();
    std::vector<std::string> journal;
    const auto entry = [&](engine::EventTriggerType type, std::string note) {
        engine::EventTrigger::Entry added;
        added.eventID = type;
        added.callback.AddListener([&journal, note](engine::BaseEventData* data) {
            // The callback takes the base event type. A "?" after the note would show that the
            // data passed was not the pointer event itself.
            journal.push_back(note + (dynamic_cast<engine::PointerEventData*>(data) ? "" : "?"));
        });
        trigger->triggers.push_back(std::move(added));
    };
    entry(engine::EventTriggerType::PointerClick, "click");
    entry(engine::EventTriggerType::PointerDown, "down");
    entry(engine::EventTriggerType::PointerClick, "click2");
    entry(engine::EventTriggerType::Drag, "drag");
    // Without moves the swipe is a tap. "down" comes first because the events decide the order;
    // between the two click entries it is the order in which they were added.
    Swipe(0, {500, 250}, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "click", "click2"}));
    journal.clear();
    // The first move of 20 already starts the drag, so both moves are noted and the release gives
    // no click.
    Swipe(0, {500, 250}, {{520, 250}, {540, 250}});
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "drag", "drag"}));
}

}  // namespace
