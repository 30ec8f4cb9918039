/*
 * Follows pointers from the input state through raycasts to the handlers on scene objects. Small
 * recorder components note the events they get as "object:event" in one journal, so a test can
 * compare both the receivers and the order. The input is simulated as touches or mouse positions,
 * and a driver step lets the event system process it. Graphics are placed relative to the centre
 * of the screen, which is at x = 500 and y = 250 in pointer coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

// Records the pointer events it receives, with its object's name.
class EventRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Keeps a reference to the test's journal, so recorders on different objects write into one
    // common order.
    explicit EventRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    // The name is that of the object carrying the recorder, which shows who answered when the
    // graphic that was hit is a child.
    void Note(const char* event) { journal_.push_back(name() + ":" + event); }
    std::vector<std::string>& journal_;
};

// Records the pointer entering and leaving its object.
class HoverRecorder : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    explicit HoverRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerEnter(PointerEventData&) override { journal_.push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { journal_.push_back(name() + ":exit"); }

private:
    std::vector<std::string>& journal_;
};

class EventSystemTest : public ui_test::UiTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, RaycastAllListsTheTopmostGraphicFirstAndSkipsNonTargets) {
    auto back = AddGraphic("Back", {0, 0}, {400, 400});
    auto front = AddGraphic("Front", {0, 0}, {100, 100});
    auto hidden = AddGraphic("Glass", {0, 0}, {100, 100});
    // "Glass" was added last and would be the first hit. Not being a target, it is left out and
    // does not hide what lies beneath.
    hidden->SetRaycastTarget(false);
    PointerEventData pointer(events);
    pointer.position = {500, 250};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Front");
    EXPECT_EQ(hits[1].gameObject->name(), "Back");
    pointer.position = {800, 250};  // beside every graphic
    // The vector still holds the two earlier hits, so the empty result shows that RaycastAll()
    // replaces its content and does not append.
    events->RaycastAll(pointer, hits);
    EXPECT_TRUE(hits.empty());
}

// The hit graphic need not have a handler: the event goes up the hierarchy to the nearest object
// that does. Here "Icon" is hit and "Panel" is noted.
TEST_F(EventSystemTest, ATapClicksAndADragDoesNotAndHandlersAboveTheHitAnswer) {
    auto panel = AddGraphic("Panel", {0, 0}, {400, 400});
    panel->sceneObject().AddComponent<EventRecorder>(journal);
    AddGraphic("Icon", {0, 0}, {50, 50}, &panel->transform());  // no handler: its parent answers

    // A move of 3 is too short for a drag, so the release still counts as a click.
    Swipe(0, {500, 250}, {{503, 250}});
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
    journal.clear();

    // Three moves give two drags: the first, 5 from the start, is still too short, and at 20 the
    // begin and the first drag come in the same step. Once a drag has begun, the release sends up
    // and end but no click.
    Swipe(0, {500, 250}, {{505, 250}, {520, 250}, {540, 250}});
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel:down", "Panel:begin", "Panel:drag", "Panel:drag", "Panel:up",
                                                 "Panel:end"}));
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointer) {
    auto left = AddGraphic("Left", {-300, 0}, {100, 100});
    auto right = AddGraphic("Right", {300, 0}, {100, 100});
    left->sceneObject().AddComponent<EventRecorder>(journal);
    right->sceneObject().AddComponent<EventRecorder>(journal);
    // Both fingers go down before the same step, so the system has to keep a separate press for
    // each one.
    engine::Input::BeginTouch(1, {200, 250});
    engine::Input::BeginTouch(2, {800, 250});
    driver.Step(0.02f);
    engine::Input::EndTouch(1);  // the right finger stays down
    driver.Step(0.02f);
    // Lifting the first finger completes its own click and sends nothing to the right graphic,
    // whose press is still open.
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:down", "Right:down", "Left:up", "Left:click"}));
    engine::Input::EndTouch(2);
    driver.Step(0.02f);
    // The second press has outlasted the first finger's release and still ends in a click on its
    // own object.
    EXPECT_EQ(journal.back(), "Right:click");
}

TEST_F(EventSystemTest, ExecuteCallsEveryRunningHandlerOfTheObject) {
    auto object = engine::SceneObject::Create("Target");
    object->AddComponent<EventRecorder>(journal);
    // A second recorder on the same object, but disabled. The single entry in the journal shows
    // that it was passed over.
    object->AddComponent<EventRecorder>(journal)->SetEnabled(false);
    PointerEventData pointer(events);
    EXPECT_TRUE(engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(object, pointer,
                                                                             engine::ExecuteEvents::pointerClickHandler));
    EXPECT_EQ(journal, std::vector<std::string>{"Target:click"});
    // Without a handler on the object the call answers false, which lets a caller tell that nobody
    // took the event.
    EXPECT_FALSE(engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(engine::SceneObject::Create("Plain"), pointer,
                                                                              engine::ExecuteEvents::pointerClickHandler));
}

// A panel with two buttons side by side, each with a label inside.
TEST_F(EventSystemTest, ThePointerEntersAndExitsUpToTheObjectItKeepsOver) {
    // Along x the panel covers 200 to 800, the left button 250 to 450, the right one 550 to 750,
    // and the label, centred in the left button, 300 to 400. The positions below are chosen from
    // these edges.
    auto panel = AddGraphic("Panel", {0, 0}, {600, 300});
    auto left = AddGraphic("Left", {-150, 0}, {200, 100}, &panel->transform());
    auto right = AddGraphic("Right", {150, 0}, {200, 100}, &panel->transform());
    auto label = AddGraphic("Label", {0, 0}, {100, 50}, &left->transform());
    for (auto* graphic : {&panel, &left, &right, &label}) (*graphic)->sceneObject().AddComponent<HoverRecorder>(journal);
    // Moves the mouse, runs one frame and hands out the journal while emptying it, so each check
    // sees the events of its own move alone.
    const auto moveTo = [&](const Vector2& at) {
        engine::Input::MoveMouse(at);
        driver.Step(1.0f / 60.0f);
        return std::exchange(journal, {});
    };
    using Journal = std::vector<std::string>;
    // The pointer hits the label, but its ancestors are entered too, from the innermost outwards.
    EXPECT_EQ(moveTo({350, 250}), (Journal{"Label:enter", "Left:enter", "Panel:enter"}));
    // Moving within the same object sends nothing: enter and exit follow a change of object, not
    // of position.
    EXPECT_EQ(moveTo({351, 250}), Journal{});
    EXPECT_EQ(moveTo({290, 250}), (Journal{"Label:exit"}));  // still over the left button
    // The panel is a parent of both buttons, so the pointer never leaves it and it gets neither an
    // exit nor a second enter.
    EXPECT_EQ(moveTo({650, 250}), (Journal{"Left:exit", "Right:enter"}));
    // 900 is beyond the panel's edge at 800. The panel was entered with the very first move and
    // the right button later, so the panel exits first.
    EXPECT_EQ(moveTo({900, 250}), (Journal{"Panel:exit", "Right:exit"}));  // in the order entered

    // A finger enters where it touches down and leaves everything once lifted.
    right->sceneObject().AddComponent<EventRecorder>(journal);
    // The mouse is over nothing by now, so these enters belong to the finger. They come before the
    // press, and the exits wait until the click has been sent.
    Swipe(0, {650, 250}, {});
    EXPECT_EQ(journal, (Journal{"Right:enter", "Panel:enter", "Right:down", "Right:up", "Right:click", "Right:exit",
                                "Panel:exit"}));
}

}  // namespace
