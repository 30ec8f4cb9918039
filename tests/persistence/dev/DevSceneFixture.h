#pragma once
// The developer test components in a fresh engine, over a fresh persistent-data folder: a
// frame driver to start them and the error lines they log.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/SceneObject.h"
#include "tests/persistence/SaveFolderFixture.h"

class DevSceneTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::ResetEngine();
        driver.emplace();  // after the reset, which restarts the time facts
    }
    // The components go before the stores close.
    void TearDown() override {
        engine::ResetEngine();
        SaveFolderTest::TearDown();
    }

    template <class T>
    engine::Handle<T> AddComponent(const std::string& objectName) {
        return engine::SceneObject::Create(objectName)->AddComponent<T>();
    }
    void Frame() { driver->Step(1.0f / 30.0f); }
    std::vector<std::string> Errors() const { return log.Messages(engine::LogLevel::Error); }

    std::optional<engine::FrameDriver> driver;
};
