/*
 * Builds the UI test bed and the form logic that records its steps. The constructor registers the
 * logic type and writes the form assets before it creates the framework object, so a later open
 * can find both. Tests then open forms, step frames and take the journal, which is static and
 * therefore shared by the forms of a test.
 */
#include "tests/platform/framework/ui/UIFixture.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/framework/ui/UIForm.h"

namespace ui_testing {

void RecordingLogic::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("title", title); }

void RecordingLogic::OnInit(const framework::UserData& userData) {
    UIFormLogic::OnInit(userData);
    initUserData = userData;
    Note("OnInit");
}

void RecordingLogic::OnOpen(const framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    openUserData = userData;
    Note("OnOpen");
}

void RecordingLogic::OnClose(bool isShutdown, const framework::UserData& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
    Note("OnClose");
}

void RecordingLogic::OnRecycle() {
    UIFormLogic::OnRecycle();
    Note("OnRecycle");
}

// The id is read at the moment of the step, so a reused instance notes the id of its current open:
// "1:OnInit" at first, "2:OnOpen" when it is opened again. Without a form component the id is 0.
void RecordingLogic::Note(const char* step) {
    const auto form = sceneObject().GetComponent<framework::UIForm>();
    journal.push_back(std::to_string(form ? form->SerialId() : 0) + ":" + step);
}

namespace {

// The name goes in twice, as object name and as title field; the inactive child lets tests see
// that saved state is kept.
std::string FormAsset(const std::string& name) {
    return R"({"$type": "Prefab", "name": ")" + name + R"(",
               "components": [{"type": "ui_testing::RecordingLogic", "fields": {"title": ")" + name + R"("}}],
               "children": [{"name": "FrontPanel", "active": false}]})";
}

}  // namespace

UITest::UITest() {
    framework::SceneTypeRegistry::Register<RecordingLogic>();
    // Static storage outlives a test, so steps of an earlier one would otherwise show up here.
    RecordingLogic::journal.clear();
    WriteAsset(kShop, FormAsset("Shop"));
    WriteAsset(kMail, FormAsset("Mail"));

    auto framework = engine::SceneObject::Create("GameFramework");
    framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
    resource = framework->AddComponent<framework::ResourceComponent>();
    ui = framework->AddComponent<framework::UIComponent>();
    ui->AddUIGroup("Default");
    driver.Step(0.02f);
}

engine::Handle<framework::UIForm> UITest::OpenNow(const std::string& assetName, framework::UserData userData) {
    const int serialId = ui->OpenUIForm(assetName, "Default", std::move(userData));
    RunUntilLoaded(serialId);
    return ui->GetUIForm(serialId);
}

void UITest::RunUntilLoaded(int serialId) {
    // The limit turns a load that does not end into a failed check instead of a hang; an id that
    // is not loading runs no frame.
    for (int frame = 0; frame < 10 && ui->IsLoadingUIForm(serialId); ++frame) driver.Step(0.02f);
}

std::vector<std::string> UITest::TakeJournal() { return std::exchange(RecordingLogic::journal, {}); }

}  // namespace ui_testing
