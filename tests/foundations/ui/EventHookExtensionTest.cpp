/*
 * Checks that EventHookExtension keeps one trigger entry per event type and adds later callbacks
 * to the entry already there. BindEvent returns an id, and UnbindEvent needs both that id and the
 * event type to remove a callback. The test binds, fires pointer events at the trigger directly,
 * unbinds and fires again, comparing the order in which callbacks were heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/ui/EventHookExtension.h"
#include "platform/ui/EventData.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::EventTriggerType;

class EventHookExtensionTest : public engine_test::EngineTest {};

TEST_F(EventHookExtensionTest, CallbacksShareTheEntryOfTheirTypeAndLeaveByTheirId) {
    auto trigger = engine::SceneObject::Create("Button")->AddComponent<engine::EventTrigger>();
    std::vector<std::string> heard;
    // The returned lambda copies the pointer what, since the parameter is gone once hear returns,
    // but refers to the shared list heard.
    const auto hear = [&](const char* what) { return [&heard, what](engine::BaseEventData*) { heard.push_back(what); }; };

    EXPECT_EQ(EventHookExtension::FindEntry(*trigger, EventTriggerType::PointerClick), nullptr);
    const auto first = EventHookExtension::BindEvent(*trigger, EventTriggerType::PointerClick, hear("first"));
    EventHookExtension::BindEvent(*trigger, EventTriggerType::PointerClick, hear("second"));
    EventHookExtension::BindEvent(*trigger, EventTriggerType::PointerDown, hear("down"));
    // Three bindings give two entries, because both click callbacks share one.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].callback.listenerCount(), 2u);
    EXPECT_EQ(EventHookExtension::FindEntry(*trigger, EventTriggerType::PointerDown), &trigger->triggers[1]);

    engine::PointerEventData click;
    trigger->OnPointerClick(click);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    EventHookExtension::UnbindEvent(*trigger, EventTriggerType::PointerDown, first);  // not bound there
    EventHookExtension::UnbindEvent(*trigger, EventTriggerType::Drag, first);         // no such entry
    EventHookExtension::UnbindEvent(*trigger, EventTriggerType::PointerClick, first);
    trigger->OnPointerClick(click);
    trigger->OnPointerDown(click);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "down"}));
}

}  // namespace
