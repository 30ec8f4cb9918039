/*
 * Checks how PointerEventExtension sorts the objects under the pointer by their layer. Graphics of
 * different sizes are stacked on the canvas centre, so the pointer's distance from the centre
 * decides which are hit. The queries go through the event system after a simulated mouse move,
 * while PassEvent gets its position from the event data it is handed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/ui/PointerEventExtension.h"
#include "platform/engine/LayerMask.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::LayerMask;

class ClickRecorder : public engine::Component, public engine::IPointerClickHandler {
public:
    // Keeps a reference, so the journal must outlive the component.
    explicit ClickRecorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerClick(engine::PointerEventData&) override { journal_.push_back(name()); }

private:
    std::vector<std::string>& journal_;
};

class PointerEventExtensionTest : public ui_test::UiTest {
protected:
    engine::Handle<engine::Graphic> AddOnLayer(const std::string& name, const char* layer, float size) {
        auto graphic = AddGraphic(name, {0, 0}, {size, size});
        graphic->sceneObject().SetLayer(LayerMask::NameToLayer(layer));
        graphic->sceneObject().AddComponent<ClickRecorder>(journal);
        return graphic;
    }
    void PointAt(const engine::Vector2& position) {
        engine::Input::MoveMouse(position);
        // The move takes effect through a frame, so queries come after this step.
        driver.Step(0.02f);
    }
    std::vector<std::string> journal;
};

TEST_F(PointerEventExtensionTest, TheLayersOfTheHitsTellUiFromWorldUi) {
    auto plain = AddOnLayer("Plain", "Default", 300);
    auto world = AddOnLayer("Label", "WorldUI", 100);
    PointAt({500, 250});
    EXPECT_TRUE(PointerEventExtension::IsPointerOverUIObject(*events));
    EXPECT_TRUE(PointerEventExtension::IsPointerWorldUIObject(*events));
    // Asking for a given object ignores its layer: Plain is on Default and still counts.
    EXPECT_TRUE(PointerEventExtension::IsPointerOverUIObject(*events, plain->sceneObject()));
    // Label reaches 50 from the centre, to x 550, and Plain 150, to x 650, so 620 hits Plain
    // alone.
    PointAt({620, 250});  // over the plain graphic only
    EXPECT_FALSE(PointerEventExtension::IsPointerOverUIObject(*events));
    EXPECT_FALSE(PointerEventExtension::IsPointerOverUIObject(*events, world->sceneObject()));
    world->sceneObject().SetLayer(LayerMask::NameToLayer("UI"));
    PointAt({500, 250});
    EXPECT_TRUE(PointerEventExtension::IsPointerOverUIObject(*events));
    EXPECT_FALSE(PointerEventExtension::IsPointerWorldUIObject(*events));
    PointAt({900, 450});  // over nothing
    EXPECT_FALSE(PointerEventExtension::IsPointerOverUIObject(*events));
}

TEST_F(PointerEventExtensionTest, PassEventDeliversToEveryWorldUiObjectInRayCastOrder) {
    AddOnLayer("Back", "WorldUI", 300);
    AddOnLayer("Plain", "Default", 200);
    AddOnLayer("Front", "WorldUI", 100);
    engine::PointerEventData data(events);
    data.position = {500, 250};
    PointerEventExtension::PassEvent<engine::IPointerClickHandler>(data, engine::ExecuteEvents::pointerClickHandler);
    // Front was added last and lies on top, so it is hit first. Plain lies between the two and is
    // skipped for its layer.
    EXPECT_EQ(journal, (std::vector<std::string>{"Front", "Back"}));
}

}  // namespace
