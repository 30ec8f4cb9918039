#pragma once
// A UI test bed: a fresh engine with the framework's base (in editor resource mode, so form
// assets are read from their asset files), resource and UI components, a "Default" group,
// and form assets whose logic writes each step into a shared journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/Handle.h"
#include "platform/framework/components/UIComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/ui/UIFormLogic.h"
#include "tests/support/DataFolderEngine.h"

namespace ui_testing {

// Notes "<serial id>:<step>" for each step; keeps its editor field and what it saw at awake.
class RecordingLogic : public framework::UIFormLogic, public framework::EditorFields {
public:
    static inline std::vector<std::string> journal;

    void ReadEditorFields(const framework::SceneFields& fields) override;
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
    void OnRecycle() override;

    std::string title = "untitled";
    std::string titleAtAwake;
    framework::UserData initUserData;
    framework::UserData openUserData;

protected:
    void Awake() override { titleAtAwake = title; }

private:
    void Note(const char* step);
};

class UITest : public ::testing::Test {
protected:
    static constexpr const char* kShop = "Assets/_Project_Assets/UI/UIPanels/Shop.prefab";
    static constexpr const char* kMail = "Assets/_Project_Assets/UI/UIPanels/Mail.prefab";

    UITest();

    void WriteAsset(const std::string& assetPath, const std::string& text) const { data.WriteAsset(assetPath, text); }
    // Opens a form from its asset in "Default" and runs frames until it is open.
    engine::Handle<framework::UIForm> OpenNow(const std::string& assetName,
                                              framework::UserData userData = framework::UserData());
    // Runs frames until the form is no longer loading (ten frames at most).
    void RunUntilLoaded(int serialId);
    std::vector<std::string> TakeJournal();
    std::size_t LoadedAssets() const { return resource->Manager().LoadedAssetCount(); }
    const framework::UIFormInstancePool& Pool() { return ui->Manager().InstancePool(); }

    testing_support::DataFolderEngine data;
    engine::FrameDriver driver;
    engine::Handle<framework::ResourceComponent> resource;
    engine::Handle<framework::UIComponent> ui;
};

}  // namespace ui_testing
