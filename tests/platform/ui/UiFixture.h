#pragma once
// A screen-space overlay canvas on a 1000 x 500 screen, with an event system and helpers that
// add graphics and tap or drag through the engine's touch input.

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

class UiTest : public engine_test::EngineTest {
protected:
    UiTest() {
        engine::Screen::SetResolution(1000, 500);
        canvasObject = engine::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A graphic of `size` centred at `position` (canvas units from the canvas's centre).
    engine::Handle<engine::Graphic> AddGraphic(const std::string& name, const engine::Vector2& position,
                                               const engine::Vector2& size, engine::Transform* parent = nullptr) {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetParent(parent ? parent : &canvasObject->transform(), false);
        auto element = object->AddComponent<engine::RectTransform>();
        element->SetSizeDelta(size);
        element->SetAnchoredPosition(position);
        return object->AddComponent<engine::Graphic>();
    }

    // A finger down at `from`, moved through `path` one point a frame, then lifted.
    void Swipe(int finger, const engine::Vector2& from, const std::vector<engine::Vector2>& path) {
        engine::Input::BeginTouch(finger, from);
        driver.Step(1.0f / 60.0f);
        for (const auto& point : path) {
            engine::Input::MoveTouch(finger, point);
            driver.Step(1.0f / 60.0f);
        }
        engine::Input::EndTouch(finger);
        driver.Step(1.0f / 60.0f);
    }

    engine::Handle<engine::SceneObject> canvasObject;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::EventSystem> events;
};

}  // namespace ui_test
