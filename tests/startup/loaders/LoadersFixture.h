#pragma once
// A fresh engine with the framework components the loaders use (base in editor resource mode,
// so assets are read from their files; event, resource, scene, UI with a "Default" group,
// localisation), the entry component and the panel loader, over a temporary data folder.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "startup/entry/GameEntry.h"
#include "startup/loaders/TsPanel.h"
#include "tests/support/DataFolderEngine.h"

namespace loaders_testing {

class LoadersTest : public ::testing::Test {
protected:
    LoadersTest() {
        framework::SceneTypeRegistry::Register<Ridgefell::TsPanel>();

        auto framework = engine::SceneObject::Create("GameFramework");
        framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
        framework->AddComponent<framework::EventComponent>();
        resource = framework->AddComponent<framework::ResourceComponent>();
        framework->AddComponent<framework::SceneComponent>();
        ui = framework->AddComponent<framework::UIComponent>();
        framework->AddComponent<framework::LocalizationComponent>();
        panels = engine::SceneObject::Create("PanelLoader")->AddComponent<Ridgefell::PanelLoader>();
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        ui->AddUIGroup("Default");
        Step();
    }
    void WriteAsset(const std::string& assetPath, const std::string& text) const { data.WriteAsset(assetPath, text); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) driver.Step(0.02f);
    }

    testing_support::DataFolderEngine data;
    engine::FrameDriver driver;
    engine::Handle<framework::ResourceComponent> resource;
    engine::Handle<framework::UIComponent> ui;
    engine::Handle<Ridgefell::PanelLoader> panels;
};

}  // namespace loaders_testing
