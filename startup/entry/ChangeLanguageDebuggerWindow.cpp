/*
 * Turns a button press into a stored language and a restart that is delayed to the next OnUpdate.
 * PressLanguageButton looks the label up in a fixed table and takes both components from
 * GameEntry, so GameEntry must have started first. Only a press that passes these checks sets the
 * restart mark.
 */
#include "startup/entry/ChangeLanguageDebuggerWindow.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

const std::vector<ChangeLanguageDebuggerWindow::LanguageButton>& ChangeLanguageDebuggerWindow::LanguageButtons() {
    static const std::vector<LanguageButton> buttons = {
        {"Chinese Simplified", "ChineseSimplified"},
        {"Chinese Traditional", "ChineseTraditional"},
        {"English", "English"},
    };
    return buttons;
}

void ChangeLanguageDebuggerWindow::Initialize(const std::vector<std::string>&) {}

void ChangeLanguageDebuggerWindow::Shutdown() {}

void ChangeLanguageDebuggerWindow::OnEnter() {}

void ChangeLanguageDebuggerWindow::OnLeave() {}

void ChangeLanguageDebuggerWindow::OnUpdate(float, float) {
    if (!m_NeedRestart) return;
    // Cleared before the restart is requested, so one press asks for one restart however many
    // updates follow.
    m_NeedRestart = false;
    engine::Application::Restart();
}

bool ChangeLanguageDebuggerWindow::PressLanguageButton(const std::string& label) {
    const auto& buttons = LanguageButtons();
    // The match is exact, case included: "Chinese Traditional" finds "ChineseTraditional", while
    // "english" finds nothing.
    const auto button = std::find_if(buttons.begin(), buttons.end(),
                                     [&label](const LanguageButton& candidate) { return candidate.Label == label; });
    if (button == buttons.end()) {
        engine::Log::Warning("Change Language: there is no button '" + label + "'.");
        return false;
    }
    const auto& localization = GameEntry::Localization();
    const auto& setting = GameEntry::Setting();
    // Both are tested before either is changed, so a missing setting component does not leave the
    // language switched but unstored.
    if (!localization || !setting) {
        engine::Log::Error("Change Language: the framework has no localisation or setting component.");
        return false;
    }
    localization->SetLanguage(button->Language);
    setting->SetString("Setting.Language", button->Language);
    setting->Save();
    m_NeedRestart = true;
    return true;
}

}  // namespace Ridgefell
