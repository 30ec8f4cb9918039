/*
 * Drives the debugger's language window without drawing it, by pressing buttons by their label and
 * running its update. A press sets and saves the language and only marks the restart; the update
 * then requests it. The press needs a setting component, which the shared fixture leaves out, so
 * the first test adds one.
 */
#include "startup/entry/ChangeLanguageDebuggerWindow.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/startup/loaders/LoadersFixture.h"

namespace loaders_testing {
namespace {

using Ridgefell::ChangeLanguageDebuggerWindow;

class ChangeLanguageDebuggerWindowTest : public LoadersTest {
protected:
    // The restart request belongs to the application, not to the window, and would otherwise leak
    // into later tests.
    ~ChangeLanguageDebuggerWindowTest() override { engine::Application::ClearRestartRequest(); }
};

TEST_F(ChangeLanguageDebuggerWindowTest, APressedLanguageIsSetAndSavedAndTheNextUpdateRestarts) {
    // A second entry component takes up the framework with its new setting component.
    engine::SceneObject::Create("Settings")->AddComponent<framework::SettingComponent>();
    engine::SceneObject::Create("GameEntry with settings")->AddComponent<Ridgefell::GameEntry>();
    // The new entry component starts in this frame; before that the window would find no settings.
    Step();
    ChangeLanguageDebuggerWindow window;
    // The label has a space, the language name it stands for has none.
    ASSERT_TRUE(window.PressLanguageButton("Chinese Traditional"));
    EXPECT_EQ(Ridgefell::GameEntry::Localization()->Language(), "ChineseTraditional");
    EXPECT_EQ(engine::SettingsStore::Framework().GetString("Setting.Language", ""), "ChineseTraditional")
        << "saved, not only pending";
    EXPECT_TRUE(window.NeedRestart());
    EXPECT_FALSE(engine::Application::RestartRequested());
    window.OnUpdate(0.02f, 0.02f);
    EXPECT_FALSE(window.NeedRestart());
    EXPECT_TRUE(engine::Application::RestartRequested());
}

TEST_F(ChangeLanguageDebuggerWindowTest, AnUnknownButtonOrAFrameworkWithoutSettingsChangesNothing) {
    ChangeLanguageDebuggerWindow window;
    EXPECT_FALSE(window.PressLanguageButton("Klingon"));
    // Capturing starts after the unknown button, so the error belongs to the press of "English".
    const engine::LogCapture log;
    EXPECT_FALSE(window.PressLanguageButton("English")) << "the fixture's framework has no setting component";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no localisation or setting component"));
    // With no restart marked, an update must request nothing.
    window.OnUpdate(0.02f, 0.02f);
    EXPECT_FALSE(engine::Application::RestartRequested());
    EXPECT_EQ(Ridgefell::GameEntry::Localization()->Language(), "English");
}

}  // namespace
}  // namespace loaders_testing
